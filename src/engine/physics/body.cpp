/*
 * Registers a body's settings and works out its centre of mass from the first solid collider on
 * its object.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Body);

void Body::Declare(Fields<Body>& type) {
    type.Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("maxAngularVelocity", &Body::maxAngularVelocity)
        .Field("useGravity", &Body::useGravity)
        .Field("kinematic", &Body::kinematic)
        .Field("detectCollisions", &Body::detectCollisions)
        .Field("interpolate", &Body::interpolate);
}

// Scaled but not yet rotated: a collider centre of (0, 1, 0) at world scale 2 gives (0, 2, 0).
// Without a solid collider it is the object's origin.
Vec3 Body::LocalCenterOfMass() const {
    const Collider* shape = Collider::FirstSolid(*Object());
    return shape ? shape->center * Object()->WorldScale() : Vec3(0);
}

Vec3 Body::CenterOfMass() const {
    return Object()->Position() + Object()->Rotation() * LocalCenterOfMass();
}

}  // namespace kerfu
