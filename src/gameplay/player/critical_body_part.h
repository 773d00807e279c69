#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Body;
class Collider;
class Driver;

/// Marks each limb of a doll, and its tuck sphere, for hazards and pickups to recognise.
class CriticalBodyPart : public Component {
public:
    static void Declare(Fields<CriticalBodyPart>& type);

    void OnCreate() override;

    Handle<Driver> owner;
    Handle<Body> rBody;
};

/// The doll whose limb or tuck sphere this is; null for anything else.
Driver* OwnerOf(const Collider& collider);

/// The same, or the pilot when the collider is a glider's.
Driver* OwnerOrPilotOf(const Collider& collider);

/// Whether the collider is a limb or the tuck sphere of the living doll that the player steers.
bool IsLivePlayer(const Collider& collider);

/// Whether the collider is that of the glider that the player is flying.
bool IsLiveGlider(const Collider& collider);

/// Whether the collider is on a layer of dolls, tuck spheres and gliders.
bool IsOnDollLayer(const Collider& collider);

}  // namespace kerfu
