/*
 * Binds an animation track to its target: a property of an object, a component's enabled switch or
 * a declared field. The constructor resolves the names once and reports a bad one through the
 * track's node. Stepped values are applied by Step; the others travel as a Vec4, whatever their
 * real type, from ReadKey through ToMixable and Aligned to Set. Object and component are tested
 * again on use, because they may be gone by then.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/clip.h"
#include "engine/scene/field_values.h"

namespace kerfu {
namespace {

Vec4 ToNumbers(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The first match wins, so a second component of the same type on the object can't be reached.
Component* FindComponent(const SceneObject& object, std::string_view typeName) {
    for (const auto& component : object.Components()) {
        if (component->Type().name == typeName) return component.get();
    }
    return nullptr;
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& root, const Track& track)
    : object(root.Find(track.path)) {
    if (!object) track.node.Fail("\"" + root.Path() + "\" has no such child");
    // A track without a component means a property of the object itself.
    if (track.component.empty()) {
        static const std::map<std::string, Kind> OWN = {{"position", Kind::Position},
                                                        {"rotation", Kind::Rotation},
                                                        {"scale", Kind::Scale},
                                                        {"active", Kind::Active}};
        if (!OWN.contains(track.field)) track.node.Fail("an object has no such property");
        kind = OWN.at(track.field);
        return;
    }
    component = FindComponent(*object, track.component);
    if (!component) track.node.Fail("\"" + object->Path() + "\" has no such component");
    // Tested before the declared fields, so a field with this name would be hidden by the switch.
    if (track.field == "enabled") {
        kind = Kind::Enabled;
        return;
    }
    // The kind is left at its initial value here, and the other methods rely on that being
    // Kind::Field.
    bound = component->Type().info().FindField(DeclaredAddress(*component), track.field);
    if (!bound.field) track.node.Fail("the component declares no such field");
}

bool AnimatedProperty::IsSameAs(const AnimatedProperty& other) const {
    return kind == other.kind && object.Get() == other.object.Get() &&
           component.Get() == other.component.Get() && bound.field == other.bound.field;
}

bool AnimatedProperty::IsStepped() const {
    if (kind == Kind::Field) return bound.field->GetBlending() == Blending::Steps;
    return kind == Kind::Active || kind == Kind::Enabled;
}

void AnimatedProperty::Step(const DataNode& value) const {
    if (kind == Kind::Active) {
        if (object) object->SetActive(value.AsBool());
    } else if (component && kind == Kind::Enabled) {
        component->SetEnabled(value.AsBool());
    } else if (component) {
        bound.field->Read(bound.object, value.WithScope({.self = object}));
        if (component->IsActiveAndEnabled()) component->OnFieldsAnimated();
    }
}

Vec4 AnimatedProperty::ReadKey(const DataNode& value) const {
    // An object's own properties have three numbers and a 0 to fill up. For a rotation these are
    // still Euler angles, which ToMixable turns into a quaternion.
    return kind == Kind::Field ? bound.field->ReadNumbers(value) : Vec4(ReadAs<Vec3>(value), 0);
}

Vec4 AnimatedProperty::ToMixable(const Vec4& numbers) const {
    return kind == Kind::Rotation ? ToNumbers(FromEuler(Vec3(numbers))) : numbers;
}

Vec4 AnimatedProperty::Aligned(const Vec4& value, const Vec4& other) const {
    // A quaternion and its negative are the same rotation, but mixing across the signs goes the
    // long way round or cancels out: (0, 0, 0, 1) and (0, 0, 0, -1) average to zero. A negative
    // dot product shows that case.
    return kind == Kind::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

Vec4 AnimatedProperty::Get() const {
    if (kind == Kind::Field) return component ? bound.field->GetNumbers(bound.object) : Vec4();
    if (!object) return {};
    if (kind == Kind::Rotation) return ToNumbers(object->LocalRotation());
    return {kind == Kind::Position ? object->LocalPosition() : object->LocalScale(), 0};
}

void AnimatedProperty::Set(const Vec4& value) const {
    if (!object) return;
    if (kind == Kind::Position) object->SetLocalPosition(Vec3(value));
    // The constructor takes w first, while the Vec4 keeps it last.
    if (kind == Kind::Rotation) object->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
    if (kind == Kind::Scale) object->SetLocalScale(Vec3(value));
    // An equal value is not written again, so a still animation does not call OnFieldsAnimated
    // every time. Step makes no such comparison.
    if (kind == Kind::Field && component && Get() != value) {
        bound.field->SetNumbers(bound.object, value);
        if (component->IsActiveAndEnabled()) component->OnFieldsAnimated();
    }
}

}  // namespace kerfu
