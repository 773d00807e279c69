/*
 * Steers a run by looking at the track ahead: every 0.2 seconds it rehearses 33 lanes against a
 * ray-cast survey of the ground, keeps the cheapest, and judges whether a tuck would be clear. In
 * between, a frame only steers toward the lane already chosen, or holds both halves of the screen
 * for a tuck. Costs come in two kinds, danger and toll, summed over the cells that a rehearsed
 * ride passes. Both a player and a world builder must exist before a decision is asked for.
 */
#include "playtest/pilot.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/hazards/destructible_prop.h"
#include "gameplay/hazards/kill_zone.h"
#include "gameplay/hazards/whirl_pool_zone.h"
#include "gameplay/player/player_controller.h"
#include "world/brasken_world_section.h"
#include "world/world_builder.h"

namespace kerfu::playtest {
namespace {

constexpr float REACTION_TIME = 0.2f;
constexpr float SIGHT = 90;
constexpr float LOOK_AHEAD_TIME = 1.8f;

// The track is surveyed in cells of these sides, by rays from above everything on it.
constexpr float CELL_WIDTH = 1;
constexpr float CELL_LENGTH = 2;
constexpr float SURVEY_HEIGHT = 30;

// What the pilot has learnt of the doll: its sideways acceleration, and the room it needs.
constexpr float STEERING = 19;
constexpr float MARGIN = 2.2f;
constexpr float LANE_TOLERANCE = 0.7f;
constexpr float LANE_RANGE = 16;
constexpr float TUCKED_SPEED = 45;

constexpr float DEADLY = 100;
constexpr float SOLID = 50;
constexpr float BANK_TOLL = 0.25f;
constexpr float PICKUP_REWARD = 1.2f;
constexpr float SWERVE_TOLL = 0.15f;

// It starts a tuck with stamina to spare, and ends it before burning out.
constexpr float STAMINA_TO_TUCK = 0.35f;
constexpr float STAMINA_RESERVE = 0.08f;

}  // namespace

Hold Pilot::Decide() {
    const PlayerController& player = *PlayerController::instance;
    const Motion motion{player.playerXForm->Position(), player.GetCurrentVelocity()};
    if (Time::Now() >= nextPlanTime) {
        nextPlanTime = Time::Now() + REACTION_TIME;
        Plan(motion);
    }
    if (tuck) return {true, true};
    const float steering = SteerToward(chosenLane, motion);
    return {steering<0, steering> 0};
}

float Pilot::SteerToward(float lane, const Motion& motion) {
    const float speed = motion.velocity.x;
    // Aims from where the doll would come to rest if it braked now, v² / 2a further on, not from
    // where it is, so that it starts to brake before it reaches the lane. At x 0 with 6 of
    // sideways speed it would stop at 0.95, so lane 1 already asks for no steering.
    const float miss = lane - (motion.position.x + speed * std::abs(speed) / (2 * STEERING));
    return std::abs(miss) < LANE_TOLERANCE ? 0 : Sign(miss);
}

void Pilot::Plan(const Motion& motion) {
    // Surveyed cells are shared by the rehearsals of one plan but not kept for the next, as props
    // and pickups may be gone by then.
    cells.clear();
    const float previousLane = chosenLane;
    float best = std::numeric_limits<float>::infinity();
    for (float offset = -LANE_RANGE; offset <= LANE_RANGE; offset += CELL_WIDTH) {
        const float lane = std::round(motion.position.x) + offset;
        const Cell way = Rehearse(motion, lane, LOOK_AHEAD_TIME);
        const float cost = way.danger + way.toll + SWERVE_TOLL * std::abs(lane - previousLane);
        if (cost < best) {
            best = cost;
            chosenLane = lane;
        }
    }

    const PlayerController& player = *PlayerController::instance;
    Motion tucked = motion;
    tucked.velocity.z = TUCKED_SPEED;
    const float drift = motion.position.x + motion.velocity.x * LOOK_AHEAD_TIME / 2 - chosenLane;
    // The old value of tuck picks the threshold: 0.35 to start, but only 0.08 to go on, so that
    // the pilot doesn't flicker in and out. Danger is never negative, so a sum of 0 means that no
    // probed cell held any.
    tuck = !player.inWater && !player.tuckBurntOut && std::abs(drift) < 2 * MARGIN &&
           player.tuckEnergy > (tuck ? STAMINA_RESERVE : STAMINA_TO_TUCK) &&
           Rehearse(tucked, std::nullopt, LOOK_AHEAD_TIME).danger == 0;
}

Pilot::Cell Pilot::Rehearse(Motion motion, std::optional<float> lane, float seconds) {
    const float speed =
        std::max(motion.velocity.z, PlayerController::instance->PlayerPhysics().minMagnitude);
    const float step = CELL_LENGTH / speed;
    const float reach = std::min(speed * seconds, SIGHT);
    Cell total;
    for (float ahead = CELL_LENGTH; ahead < reach; ahead += CELL_LENGTH) {
        if (lane) motion.velocity.x += SteerToward(*lane, motion) * STEERING * step;
        motion.position.x += motion.velocity.x * step;
        const float x = motion.position.x;
        const float z = motion.position.z + ahead;
        // What is near is certain; for what is far there will be time to think again.
        const float urgency = 1 - 0.7f * ahead / reach;
        // Five probes span 2.2 to either side, weighing 1 at the centre, 0.4 halfway and 0.25 at
        // the edge, so a near miss costs less than a hit. The toll counts on the centre line
        // alone.
        for (const float side : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            total.danger +=
                CellAt(x + side * MARGIN, z).danger * urgency / (1 + 3 * std::abs(side));
        }
        total.toll += CellAt(x, z).toll;
    }
    return total;
}

const Pilot::Cell& Pilot::CellAt(float x, float z) {
    const int column = RoundToInt(x / CELL_WIDTH);
    const int row = RoundToInt(z / CELL_LENGTH);
    const auto [entry, isNew] = cells.try_emplace({column, row});
    if (isNew) {
        entry->second =
            Survey(static_cast<float>(column) * CELL_WIDTH, static_cast<float>(row) * CELL_LENGTH);
    }
    return entry->second;
}

Pilot::Cell Pilot::Survey(float x, float z) {
    static const LayerMask SEEN =
        LayerMask::Of({"Ground", "Obstacle", "Hazard", "Zone", "Water", "Pickup", "Destructible"});
    const auto* section =
        dynamic_cast<BraskenWorldSection*>(WorldBuilder::instance->GetSectionAtWorldZ(z));
    if (!section) return {};
    const float slope = -section->GetHeightAboveYLine({x, 0, z});
    const auto hit = Physics::Raycast({x, slope + SURVEY_HEIGHT, z}, -UP, 3 * SURVEY_HEIGHT, SEEN);
    // The ray ends 60 below the slope line; nothing hit by then counts as a gap in the track.
    if (!hit) return {.danger = DEADLY};

    const SceneObject& object = *hit->collider->Object();
    if (object.Get<KillZone>() || object.Get<WhirlPoolZone>()) return {.danger = DEADLY};
    if (object.Get<DestructibleProp>()) return {.danger = SOLID};
    if (object.Layer() == Layers::Find("Pickup")) return {.toll = -PICKUP_REWARD};
    // Height over the slope line is charged, so ground 4 above it costs 1, and ground below it
    // pays.
    return {.toll = BANK_TOLL * (hit->point.y - slope)};
}

}  // namespace kerfu::playtest
