#pragma once

#include "engine/scene/component.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

class ObjectPool;
class Pickup;

/// The run's pickups. The object pool beside it lists their templates in the order of their types.
class PickupPool : public Component {
public:
    static inline Handle<PickupPool> instance;

    void OnCreate() override;

    SceneObject* SpawnPickup(const Vec3& position, PickupType type);
    void ReleasePickup(Pickup& pickup);
    int FindPickupIndex(std::string_view name) const;

private:
    Handle<ObjectPool> pickupPool;
};

}  // namespace kerfu
