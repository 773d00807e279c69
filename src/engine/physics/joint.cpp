/*
 * Records how an object sits relative to the nearest body above it, and keeps the joint in the
 * simulation while enabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/solver/simulation.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// The rest pose is taken before any other component can bend the limb.
constexpr int JOINT_ORDER = -1000;

}  // namespace

KERFU_COMPONENT(Joint);

void Joint::Declare(Fields<Joint>& type) {
    type.Order(JOINT_ORDER)
        .Field("minAngles", &Joint::minAngles)
        .Field("maxAngles", &Joint::maxAngles);
}

void Joint::OnCreate() {
    // The search starts at the parent, so that the joint can't find its own object's body.
    connected = Object()->Parent() ? Object()->Parent()->GetInParents<Body>() : nullptr;
    if (!connected) throw ResourceError("a joint needs a body above it");
    anchor = connected->Object()->InverseTransformPoint(Object()->Position());
    // The conjugate undoes the connected body's turn: with that body at 90 degrees about Y and
    // this object at 120, the rest rotation is 30.
    restRotation = glm::conjugate(connected->Object()->Rotation()) * Object()->Rotation();
}

void Joint::OnEnable() {
    if (connected) Simulation::Get().Add(*this);
}

void Joint::OnDisable() {
    Simulation::Get().Remove(*this);
}

float Joint::Gap() const {
    return glm::distance(connected->Object()->TransformPoint(anchor), Object()->Position());
}

}  // namespace kerfu
