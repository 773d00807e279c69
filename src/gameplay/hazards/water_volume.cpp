/*
 * Tells a Buoyant when it enters or leaves this box of water; in its fixed steps the Buoyant then
 * asks back for Contains and Current.
 */
#include "gameplay/hazards/water_volume.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/hazards/buoyant.h"
#include "gameplay/player/critical_body_part.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(WaterVolume);

void WaterVolume::Declare(Fields<WaterVolume>& type) {
    type.Field("currentForce", &WaterVolume::currentForce);
}

void WaterVolume::OnCreate() {
    waterCollider = Object()->Require<BoxCollider>();
}

void WaterVolume::OnTriggerEnter(Collider& other) {
    // Tested first, so a live glider crashes and is never set afloat here.
    if (IsLiveGlider(other)) {
        PlayerController::instance->CrashGlider();
    } else if (auto* buoyant = other.Object()->Get<Buoyant>()) {
        buoyant->EnterWater(*this);
    }
}

void WaterVolume::OnTriggerExit(Collider& other) {
    if (auto* buoyant = other.Object()->Get<Buoyant>()) buoyant->ExitWater(*this);
}

bool WaterVolume::Contains(const Vec3& point) const {
    // In local space the box lies along the axes, however the object is turned. With a size of (4,
    // 2, 6), an offset of (1.9, 0.5, -2) is inside, while (0, 1, 0), right on a face, is not.
    const Vec3 offset = Object()->InverseTransformPoint(point) - waterCollider->center;
    return glm::all(glm::lessThan(glm::abs(offset), waterCollider->size * 0.5f));
}

}  // namespace kerfu
