// Small components that tie one object's place to another's. Only templates use them.

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {
namespace {

/// Keeps its object at an offset from the object of a given name, once there is one.
class OffsetFromOtherTransform : public Component {
public:
    static void Declare(Fields<OffsetFromOtherTransform>& type) {
        type.Field("otherName", &OffsetFromOtherTransform::otherName)
            .Field("offset", &OffsetFromOtherTransform::offset);
    }

    void OnUpdate() override {
        if (!target && !otherName.empty()) target = Scenes::Find(otherName);
        if (target) Object()->SetPosition(target->Position() + offset);
    }

private:
    std::string otherName;
    Vec3 offset;
    Handle<SceneObject> target;
};

/// Stretches its object from an anchor to a target, like a rope.
class ScalingLengthLookAt : public Component {
public:
    static void Declare(Fields<ScalingLengthLookAt>& type) {
        type.Field("useParentUp", &ScalingLengthLookAt::useParentUp)
            .Field("scale", &ScalingLengthLookAt::scale)
            .Field("target", &ScalingLengthLookAt::target)
            .Field("anchor", &ScalingLengthLookAt::anchor)
            .Field("widthScale", &ScalingLengthLookAt::widthScale)
            .Field("heightScale", &ScalingLengthLookAt::heightScale)
            .Field("lengthScale", &ScalingLengthLookAt::lengthScale);
    }

    void OnCreate() override {
        if (!target) Object()->SetActive(false);
    }

    void OnLateUpdate() override {
        if (!target || !anchor) return;
        const Vec3 span = target->Position() - anchor->Position();
        const SceneObject* parent = useParentUp ? Object()->Parent() : nullptr;
        Object()->SetPose(anchor->Position(), LookRotation(span, parent ? parent->Forward() : UP));
        if (scale)
            Object()->SetLocalScale({widthScale, heightScale, glm::length(span) * lengthScale});
    }

private:
    bool useParentUp = true;
    bool scale = true;
    Handle<SceneObject> target;
    Handle<SceneObject> anchor;
    float widthScale = 1;
    float heightScale = 1;
    float lengthScale = 1;
};

/// Drags another object along to its own position.
class SetTransformPosition : public Component {
public:
    static void Declare(Fields<SetTransformPosition>& type) {
        type.Field("otherObject", &SetTransformPosition::otherObject);
    }

    void OnLateUpdate() override {
        if (otherObject) otherObject->SetPosition(Object()->Position());
    }

private:
    Handle<SceneObject> otherObject;
};

KERFU_COMPONENT(OffsetFromOtherTransform);
KERFU_COMPONENT(ScalingLengthLookAt);
KERFU_COMPONENT(SetTransformPosition);

}  // namespace
}  // namespace kerfu
