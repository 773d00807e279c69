/*
 * Turns its object a little each frame, by three speeds multiplied by the scaled or unscaled frame
 * time.
 */
#include "gameplay/ambient/rotator.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Rotator);

void Rotator::Declare(Fields<Rotator>& type) {
    type.Field("xRotationSpeed", &Rotator::xRotationSpeed)
        .Field("yRotationSpeed", &Rotator::yRotationSpeed)
        .Field("zRotationSpeed", &Rotator::zRotationSpeed)
        .Field("useUnscaledTime", &Rotator::useUnscaledTime);
}

void Rotator::OnUpdate() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const Vec3 turn = Vec3(xRotationSpeed, yRotationSpeed, zRotationSpeed) * seconds;
    // The step goes on the right, so it turns about the object's present axes; on the left it
    // would turn about the parent's.
    Object()->SetLocalRotation(Object()->LocalRotation() * FromEuler(turn));
}

}  // namespace kerfu
