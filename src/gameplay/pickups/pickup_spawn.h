#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

class BraskenWorldSection;

/// A place in a section that asks for one pickup each time the section is generated.
class PickupSpawn : public Component {
public:
    static void Declare(Fields<PickupSpawn>& type);

    void OnCreate() override;
    void OnEnable() override;

    std::vector<PickupType> allowedSpawns = {PickupType::Coin};
    /// Ignores the types' limits and spacings.
    bool forceSpawn = false;
    Handle<SceneObject> pickupStand;
    bool displaystandOnSpawn = false;
    /// Moves the point, once, to `groundHeight` above ground that lies at most 10 m below it.
    bool dropToground = false;
    float groundHeight = 3;
    LayerMask groundMask;

private:
    void Spawn();

    /// Set while a request is waiting for the section.
    Handle<BraskenWorldSection> section;
};

}  // namespace kerfu
