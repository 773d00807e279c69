/*
 * Copies a hierarchy in two passes and then moves the copy to its parent. `CopyStructure` makes
 * the objects and components and notes which copy belongs to which original; `DormantCopy` then
 * copies the declared fields with that map. The copy stays under the dormant root until its
 * fields, name and pose are set, so `SetParent` comes last.
 */
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace kerfu {
namespace {

struct Copying {
    CopyMap map;
    std::vector<std::pair<Component*, const Component*>> components;
};

SceneObject* CopyStructure(const SceneObject& original, SceneObject* parent, Copying& copying) {
    SceneObject* copy = SceneObject::Create(original, parent);
    copying.map.emplace(&original, copy);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.IsActiveSelf());
    copy->SetLocalPose(original.LocalPosition(), original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        Component* twin = copy->Attach(component->Type().make());
        twin->SetEnabled(component->IsEnabled());
        copying.map.emplace(component.get(), twin);
        copying.components.emplace_back(twin, component.get());
    }
    for (const SceneObject* child : original.Children()) CopyStructure(*child, copy, copying);
    return copy;
}

SceneObject* DormantCopy(const SceneObject* original) {
    if (!original) throw std::logic_error("there is nothing to instantiate");
    Copying copying;
    SceneObject* copy = CopyStructure(*original, &Scenes::DormantRoot(), copying);
    // Fields wait until the map is complete, because a field may refer to an object or component
    // that is copied later than its own.
    for (const auto& [twin, source] : copying.components) {
        twin->Type().info().CopyFields(DeclaredAddress(*twin), DeclaredAddress(*source),
                                       copying.map);
    }
    // Only the top object gets the suffix: "Rock" becomes "Rock(Clone)".
    copy->SetName(original->Name() + "(Clone)");
    return copy;
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
    SceneObject* copy = DormantCopy(original);
    copy->SetParent(parent, Keep::LocalPose);
    return copy;
}

SceneObject* InstantiateInactive(const SceneObject* original, SceneObject* parent) {
    SceneObject* copy = DormantCopy(original);
    // Switched off before the move, or an active parent would wake the copy.
    copy->SetActive(false);
    copy->SetParent(parent, Keep::LocalPose);
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent) {
    SceneObject* copy = DormantCopy(original);
    if (parent) {
        // The pose is given in world space but `Keep::LocalPose` keeps the local one, so it is
        // converted beforehand. For unit quaternions the conjugate is the inverse: under a parent
        // turned 90 degrees about Y, a wanted 120 about Y becomes a local 30.
        copy->SetLocalPose(parent->InverseTransformPoint(position),
                           glm::conjugate(parent->Rotation()) * rotation);
    } else {
        copy->SetLocalPose(position, rotation);
    }
    copy->SetParent(parent, Keep::LocalPose);
    return copy;
}

}  // namespace kerfu
