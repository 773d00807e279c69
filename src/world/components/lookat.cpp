/*
 * Turns the object at once when enabled, then every late update either snaps it again or eases it,
 * depending on lockView. The offset counts only when snapping.
 */
#include "world/components/lookat.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Lookat);

void Lookat::Declare(Fields<Lookat>& type) {
    type.Field("target", &Lookat::target)
        .Field("trackingRate", &Lookat::trackingRate)
        .Field("useOffset", &Lookat::useOffset)
        .Field("lockView", &Lookat::lockView)
        .Field("offset", &Lookat::offset);
}

Quat Lookat::GetLookAt() const {
    if (!target) return Object()->Rotation();
    const Quat wanted = LookRotation(Normalized(target->Position() - Object()->Position()));
    // The share of the turn made in one frame: at 60 frames a second, a rate of 15 gives 0.25.
    return Lerp(Object()->Rotation(), wanted, Time::Delta() * trackingRate);
}

void Lookat::OnEnable() {
    FaceTarget();
}

void Lookat::OnLateUpdate() {
    lockView ? FaceTarget() : Object()->SetRotation(GetLookAt());
}

void Lookat::FaceTarget() {
    if (target) Object()->LookAt(target->Position() + (useOffset ? offset : Vec3(0)));
}

}  // namespace kerfu
