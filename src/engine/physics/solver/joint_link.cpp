#include "engine/physics/solver/joint_link.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/joint.h"
#include "engine/physics/solver/bullet_math.h"
#include "engine/physics/solver/proxy.h"

namespace kerfu {
namespace {

// The share of a gap that each inner step closes. Much more, and limbs jitter.
constexpr double GAP_CORRECTION = 0.5;

}  // namespace

JointLink::JointLink(btDynamicsWorld& world, const Joint& joint, Proxy& parent, Proxy& child)
    : world(world), parent(parent), child(child) {
    const btTransform inParent(ToBullet(joint.RestRotation()),
                               ToBullet(joint.Anchor() * parent.role.scale - parent.Offset()));
    const btTransform inChild(btQuaternion::getIdentity(), ToBullet(-child.Offset()));
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(parent, child, inParent, inChild);
    // Bullet measures the parent's turn from the child.
    constraint->setAngularLowerLimit(ToBullet(-joint.maxAngles * DEG_TO_RAD));
    constraint->setAngularUpperLimit(ToBullet(-joint.minAngles * DEG_TO_RAD));
    for (int axis = 0; axis < 3; ++axis) {
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, GAP_CORRECTION, axis);
    }
    world.addConstraint(constraint.get(), true);
}

JointLink::~JointLink() {
    world.removeConstraint(constraint.get());
}

void JointLink::BeginStep() {
    constraint->setEnabled(parent.IsDynamic() || child.IsDynamic());
}

}  // namespace kerfu
