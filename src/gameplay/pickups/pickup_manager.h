#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "gameplay/abilities/ability_type.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

/// Decides which pickup a spawn point gets. Creating one starts the limits and spacings afresh.
class PickupManager : public Component {
public:
    using PickupType = kerfu::PickupType;
    using HandlePercentilesBefore = std::function<int()>;
    using HandlePercentilesAfter = std::function<void(int)>;

    static constexpr int PICKUP_TYPE_COUNT = 6;

    /// Lets a replay dictate the next type; a negative answer leaves it to the draw.
    static inline HandlePercentilesBefore onHandlePercentilesBefore;
    /// Told of every type that was drawn.
    static inline HandlePercentilesAfter onHandlePercentilesAfter;

    /// Places a pickup of one of the allowed types: by weight among those that are eligible now,
    /// or among all of them with `forceSpawns`. A coin when there is none. Null without a pool.
    static SceneObject* RequestSpawn(const Vec3& position, std::span<const PickupType> allowed,
                                     bool forceSpawns);
    /// Frees a pickup's place on the field.
    static void NoteReleased(PickupType type);

    /// Re-enacts a recorded shield or magnet. The glider has a recording of its own.
    static void ApplyPickup(PickupType type, float duration);
    static PickupType PickupTypeByAbility(AbilityType ability);

    void OnCreate() override;
};

}  // namespace kerfu
