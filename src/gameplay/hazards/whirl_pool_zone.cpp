/*
 * Marks a Buoyant as caught when it enters and lets it go when it leaves. The Buoyant does the
 * rest, calling PullAt and Drowns in its fixed steps while it is in water.
 */
#include "gameplay/hazards/whirl_pool_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/hazards/buoyant.h"

namespace kerfu {

KERFU_COMPONENT(WhirlPoolZone);

void WhirlPoolZone::Declare(Fields<WhirlPoolZone>& type) {
    type.Field("maxForce", &WhirlPoolZone::maxForce)
        .Field("yBiasCurve", &WhirlPoolZone::yBiasCurve)
        .Field("killPointOffset", &WhirlPoolZone::killPointOffset)
        .Field("killPointRadius", &WhirlPoolZone::killPointRadius);
}

void WhirlPoolZone::OnTriggerEnter(Collider& other) {
    auto* buoyant = other.Object()->Get<Buoyant>();
    // The shield counts only at entry; raising it later doesn't release a body already caught.
    if (buoyant && !AbilityManager::IsAbilityActive(AbilityType::PowerShield)) {
        buoyant->myWhirlPool = this;
    }
}

void WhirlPoolZone::OnTriggerExit(Collider& other) {
    if (auto* buoyant = other.Object()->Get<Buoyant>()) buoyant->myWhirlPool = nullptr;
}

// The sideways pull follows the full offset to the kill point, while the curve alone sets the
// downward part. With an offset of (3, -4, 0) and a rim of 6, the curve is read at 0.5; if it
// gives 0.7, the force is (0.6, -0.7, 0) times maxForce.
Vec3 WhirlPoolZone::PullAt(const Vec3& position) const {
    const Vec3 offset = GetKillPoint() - position;
    const Vec3 direction = Normalized(offset);
    const float rim = Object()->Require<CapsuleCollider>()->radius;
    const float down = yBiasCurve.Evaluate(std::hypot(offset.x, offset.z) / rim);
    return Vec3(direction.x, -down, direction.z) * maxForce;
}

bool WhirlPoolZone::Drowns(const Vec3& position) const {
    return glm::distance(position, GetKillPoint()) < killPointRadius;
}

}  // namespace kerfu
