#pragma once

#include <map>
#include <optional>

#include "engine/math/vector.h"

namespace kerfu::playtest {

/// The halves of the screen that have a finger on them.
struct Hold {
    bool left = false;
    bool right = false;
};

/// Rides as a decent player would. It knows only what lies in sight ahead, and changes its plan no
/// faster than a person: it picks the cheapest lane to swerve into, and tucks on a clear line.
class Pilot {
public:
    /// Once a frame, during a run.
    Hold Decide();

private:
    /// The doll's place and speed across the track, and along it.
    struct Motion {
        Vec3 position;
        Vec3 velocity;
    };

    struct Cell {
        float danger = 0;
        /// Climbing a bank costs a little; a pickup pays.
        float toll = 0;
    };

    /// -1, 0 or 1: the steering that brings the doll to rest in a lane.
    static float SteerToward(float lane, const Motion& motion);
    static Cell Survey(float x, float z);

    void Plan(const Motion& motion);
    /// Without a lane, the cost of carrying straight on.
    Cell Rehearse(Motion motion, std::optional<float> lane, float seconds);
    const Cell& CellAt(float x, float z);

    std::map<std::pair<int, int>, Cell> cells;
    float chosenLane = 0;
    bool tuck = false;
    float nextPlanTime = 0;
};

}  // namespace kerfu::playtest
