/*
 * Lends pickups from the object pool and takes them back. The type's number selects the template,
 * and each return is also reported to PickupManager, so its count falls with every release.
 */
#include "gameplay/pickups/pickup_pool.h"

#include "core/pool/object_pool.h"
#include "engine/scene/fields.h"
#include "gameplay/pickups/pickup.h"
#include "gameplay/pickups/pickup_manager.h"

namespace kerfu {

KERFU_COMPONENT(PickupPool);

void PickupPool::OnCreate() {
    instance = this;
    pickupPool = Object()->Require<ObjectPool>();
}

SceneObject* PickupPool::SpawnPickup(const Vec3& position, PickupType type) {
    SceneObject* object = pickupPool->GetObject(static_cast<int>(type));
    object->SetPosition(position);
    // Comes before activation, so that the pickup wakes with its place and look already set.
    object->Require<Pickup>()->PrepareForTrack();
    object->SetActive(true);
    return object;
}

void PickupPool::ReleasePickup(Pickup& pickup) {
    PickupManager::NoteReleased(pickup.pickup);
    pickupPool->ReleaseObject(pickup.Object());
}

int PickupPool::FindPickupIndex(std::string_view name) const {
    return pickupPool->GetObjectIndex(name);
}

}  // namespace kerfu
