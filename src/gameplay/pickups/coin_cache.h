#pragma once

#include <string>

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class Animator;

/// A stash by the track that the player's doll bursts open in passing, once each time it is
/// enabled: it pays its coins there and then, and plays its opening, whose clip shows them flying
/// to the counter. Ghosts and replays leave it shut, so that no coin is paid twice.
class CoinCache : public Component, public TriggerListener {
public:
    static void Declare(Fields<CoinCache>& type);

    void OnEnable() override { opened = false; }
    void OnTriggerEnter(Collider& other) override;

    int coins = 10;
    Handle<Animator> opener;
    std::string openState = "Open";

private:
    bool opened = false;
};

}  // namespace kerfu
