/*
 * Gives each egg a tier as it goes onto the track, and stores a chest of that tier when it is
 * collected. The tier comes from the replay hook or a random draw and sets the mesh and the glow.
 * On collection an icon flies to the next free slot and carries the storing step with it; without
 * an egg blinger the chest is stored at once.
 */
#include "gameplay/pickups/reward_egg_pickup.h"

#include "core/game_manager.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

/// Moves the blinger's target onto the first free slot of the pouch.
void AimAtFreeSlot(SceneObject& target) {
    const int held = static_cast<int>(RewardChestManager::Instance().chests.size());
    // The count of held eggs is also the index of the next slot: with two held, the third child is
    // the target. If there is no such child, the target goes to its local origin.
    const int slot = std::min(held, GameManager::MAX_EGG_COUNT);
    const SceneObject* slots = target.Find("../Slots");
    if (slots && slot < slots->ChildCount()) {
        target.SetPosition(slots->Child(slot)->Position());
    } else {
        target.SetLocalPosition(Vec3(0));
    }
}

}  // namespace

KERFU_COMPONENT(RewardEggPickup);

void RewardEggPickup::Declare(Fields<RewardEggPickup>& type) {
    type.Extends<Pickup>()
        .Field("tierMeshes", &RewardEggPickup::tierMeshes)
        .Field("tierColors", &RewardEggPickup::tierColors)
        .Field("rarityDistributionCurve", &RewardEggPickup::rarityDistributionCurve);
}

int RewardEggPickup::GetRandomTier() const {
    const float rarity = Clamp01(rarityDistributionCurve.Evaluate(Random::Value()));
    // Scales the curve's value to three equal parts: 0.5 becomes 1.5 and so tier 1. A value of
    // exactly 1 would give 3, so it is cut to tier 2.
    return std::min(FloorToInt(rarity * TIER_COUNT), TIER_COUNT - 1);
}

void RewardEggPickup::PrepareForTrack() {
    tier = onGetTier ? onGetTier() : -1;
    // A dictated tier outside the range is treated like no answer. Only a drawn tier is reported.
    if (tier < 0 || tier >= TIER_COUNT) {
        tier = GetRandomTier();
        if (onAddTier) onAddTier(tier);
    }
    Object()->Require<MeshRenderer>("Egg/Mesh")->mesh = tierMeshes[tier];
    Object()->Require<ParticleSystem>("TierFX")->startColor =
        tierColors.Evaluate(static_cast<float>(tier) / TIER_COUNT);
}

void RewardEggPickup::Collect(const Collider& collector) {
    // By value: this object may be back on the track, as another egg, before the icon has landed.
    const auto store = [tier = tier] {
        RewardChestManager::Instance().AddChest(std::make_shared<RewardChest>(tier));
    };
    if (const GameScreenManager* screens = GameScreenManager::instance;
        screens && screens->eggBlinger) {
        ItemBlinger& blinger = *screens->eggBlinger;
        // The target must be in place before the icon is launched towards it.
        AimAtFreeSlot(*blinger.targetXForm);
        blinger.SpawnBling(OnCanvas(blinger, collector.Object()->Position()), 1, store);
    } else {
        store();
    }
    Pickup::Collect(collector);
}

}  // namespace kerfu
