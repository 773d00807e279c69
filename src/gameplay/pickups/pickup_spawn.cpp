/*
 * Registers with the enclosing section when enabled and requests a pickup once that section is
 * generated. `section` is both the target of the wait and the mark that one is pending; Spawn
 * clears it, so the next enabling can register again.
 */
#include "gameplay/pickups/pickup_spawn.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "gameplay/pickups/pickup_manager.h"
#include "world/brasken_world_section.h"

namespace kerfu {
namespace {

constexpr float MAX_DROP = 10;

}  // namespace

KERFU_COMPONENT(PickupSpawn);

void PickupSpawn::Declare(Fields<PickupSpawn>& type) {
    type.Field("allowedSpawns", &PickupSpawn::allowedSpawns)
        .Field("forceSpawn", &PickupSpawn::forceSpawn)
        .Field("pickupStand", &PickupSpawn::pickupStand)
        .Field("displaystandOnSpawn", &PickupSpawn::displaystandOnSpawn)
        .Field("dropToground", &PickupSpawn::dropToground)
        .Field("groundHeight", &PickupSpawn::groundHeight)
        .Field("groundMask", &PickupSpawn::groundMask);
}

void PickupSpawn::OnCreate() {
    if (!dropToground) return;
    // With a height of 3 and ground 4 m below, the point moves down by 1 m. Without a hit it stays
    // where it is.
    if (const auto ground = Physics::Raycast(Object()->Position(), -UP, MAX_DROP, groundMask)) {
        Object()->SetPosition(ground->point + UP * groundHeight);
    }
}

void PickupSpawn::OnEnable() {
    // A second enabling before the section is generated must not add a second request.
    if (section) return;
    section = Object()->GetInParents<BraskenWorldSection>();
    // A stand left visible by the previous spawn is hidden until a new pickup arrives.
    if (pickupStand) pickupStand->SetActive(false);
    if (section) section->OnGenerate(Guarded(this, [this](SeededRandom&) { Spawn(); }));
}

void PickupSpawn::Spawn() {
    if (SceneObject* pickup =
            PickupManager::RequestSpawn(Object()->Position(), allowedSpawns, forceSpawn)) {
        // Tilts the pickup to stand upright on a sloping section.
        pickup->SetRotation(FromToRotation(UP, section->sectionUp));
        if (pickupStand && displaystandOnSpawn) pickupStand->SetActive(true);
    }
    section = nullptr;
}

}  // namespace kerfu
