/*
 * Small components that switch, move or scale objects when a trigger is entered, when they are
 * enabled, or on each update. They work independently of one another; the two that switch lists of
 * objects share SetAllActive.
 */
#include "gameplay/logic/scene_switches.h"

#include "core/pool/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

void SetAllActive(const std::vector<Handle<SceneObject>>& objects, bool on) {
    for (SceneObject* object : objects) {
        // An entry may be empty, for instance when its object has been destroyed.
        if (object) object->SetActive(on);
    }
}

}  // namespace

KERFU_COMPONENT(TriggerEnable);
KERFU_COMPONENT(Teleport);
KERFU_COMPONENT(TimedDisableOnEnable);
KERFU_COMPONENT(TransformSetLocalScale);
KERFU_COMPONENT(EnableChildrenOnEnable);

void TriggerEnable::Declare(Fields<TriggerEnable>& type) {
    type.Field("triggeredByTag", &TriggerEnable::triggeredByTag)
        .Field("objectsToEnable", &TriggerEnable::objectsToEnable)
        .Field("setEnabled", &TriggerEnable::setEnabled)
        .Field("disableOnStart", &TriggerEnable::disableOnStart);
}

void TriggerEnable::OnEnable() {
    // Hides the objects whatever `setEnabled` says, which readies them for a trigger that shows
    // them.
    if (disableOnStart) SetAllActive(objectsToEnable, false);
}

void TriggerEnable::OnTriggerEnter(Collider& other) {
    if (other.Object()->Tag() == triggeredByTag) SetAllActive(objectsToEnable, setEnabled);
}

void Teleport::Declare(Fields<Teleport>& type) {
    type.Field("refPoint", &Teleport::refPoint);
}

void Teleport::OnTriggerEnter(Collider& other) {
    // The collider sits on a child, so the parent is moved to take the whole player along. A
    // collider without a parent is ignored.
    SceneObject* parent = other.Object()->Parent();
    if (parent && other.Object()->Tag() == "Player") {
        parent->SetPose(refPoint->Position(), refPoint->Rotation());
    }
}

void TimedDisableOnEnable::Declare(Fields<TimedDisableOnEnable>& type) {
    type.Field("delay", &TimedDisableOnEnable::delay).Field("pool", &TimedDisableOnEnable::pool);
}

void TimedDisableOnEnable::OnEnable() {
    After(Seconds(delay), [this] {
        // A pooled object has to go back through its pool; merely hiding it would not hand it
        // back.
        if (pool) {
            pool->ReleaseObject(Object());
        } else {
            Object()->SetActive(false);
        }
    });
}

void TransformSetLocalScale::Declare(Fields<TransformSetLocalScale>& type) {
    type.Field("localScale", &TransformSetLocalScale::localScale);
}

void EnableChildrenOnEnable::Declare(Fields<EnableChildrenOnEnable>& type) {
    type.Field("disableList", &EnableChildrenOnEnable::disableList);
}

void EnableChildrenOnEnable::OnCreate() {
    // The list is fixed here, so children attached later are not switched on by OnEnable.
    children.assign(Object()->Children().begin(), Object()->Children().end());
}

void EnableChildrenOnEnable::OnEnable() {
    SetAllActive(children, true);
    // This comes second, so that a child that is also in `disableList` ends up hidden.
    SetAllActive(disableList, false);
}

}  // namespace kerfu
