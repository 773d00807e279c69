#pragma once

#include <deque>

#include "engine/physics/body.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "support/game_test.h"

namespace kerfu {

/// Starts in the shipped run scene, with the run live and the doll a little way down the track.
class RunTest : public GameTest {
public:
    RunTest();

    /// Fingers on the halves of the screen, from the next frame on.
    static void Hold(bool left, bool right);
    static void SwitchOn(AbilityType ability);

    Vec3 Position() const { return player->playerXForm->Position(); }
    /// Moves the tumbling doll, and sets all its limbs going.
    void Throw(const Vec3& position, const Vec3& velocity) const;
    /// Far above the track, where nothing touches it for some seconds.
    void ThrowClear(const Vec3& velocity) const;
    /// Makes an object from a description, where the doll is.
    SceneObject* SpawnAtDoll(std::string_view json) const;

    /// Counts an event's raises, for as long as the test lasts.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = counts.emplace_back();
        subscriptions.push_back(event.Subscribe([&count](Args...) { ++count; }));
        return count;
    }

    Handle<PlayerController> player;

private:
    std::deque<int> counts;
    std::vector<Subscription> subscriptions;
};

}  // namespace kerfu
