// Each way of dying, on the shipped section that offers it, and the distance that it scores.

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/base/enum_names.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "world/world_test.h"

namespace kerfu {
namespace {

struct Peril {
    DeathType death;
    std::string section;
    /// The end of the hazard's path within the section.
    std::string hazard;
    /// From the hazard's origin to where the doll is thrown from.
    Vec3 approach;
};

void PrintTo(const Peril& peril, std::ostream* out) {
    *out << peril.section;
}

class TrackHazardsTest : public OneSectionTest, public testing::WithParamInterface<Peril> {};

TEST_P(TrackHazardsTest, KillsADollThatRunsIntoIt) {
    const Peril& peril = GetParam();
    GameManager::LoadGameData();
    Ride(peril.section);

    PlayerController* player = PlayerController::instance;
    SceneObject* doll = player->player->Object();
    const SceneObject& hazard = InFirst(peril.hazard);
    doll->SetPosition(doll->Position() + hazard.Position() + peril.approach -
                      player->playerXForm->Position());
    player->player->SetKinematic(false, Vec3(0, -13, 27));

    ASSERT_TRUE(RunUntil([&] { return player->dead; }, 6));
    EXPECT_EQ(EnumName(player->killedBy), EnumName(peril.death));

    // The body slides, falls or is thrown on, but the run counts as far as the doll got alive.
    const float atDeath = GameData::travelledDistance;
    ASSERT_TRUE(RunUntil([] { return GameData::GetTravelledDistanceMax() > 0; }, 6));
    EXPECT_NEAR(GameData::GetTravelledDistanceMax(), atDeath, 0.5f);
    EXPECT_NEAR(BraskenReplayManager::CurrentReplay()->distance, atDeath, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    , TrackHazardsTest,
    testing::Values(Peril{DeathType::Lava, "LavaPools", "Fluids/LavaPool", {0, 13, -22}},
                    Peril{DeathType::Pit, "Sinkholes", "Fluids/Pit", {0, 17, -20}},
                    // A metre higher than the others: thrown from 1 m above this slope, the doll
                    // stopped short of the spikes after some unseeded draws before the throw.
                    Peril{DeathType::Impaled, "SpikeField", "Hazards/Spikes", {0, 7, -10}},
                    Peril{DeathType::Tornado, "DustDevil", "Hazards/Tornado", {0, 6, -10}},
                    Peril{DeathType::Drowned, "Whirlpools", "Hazards/Whirlpool", {0, 6, -10}},
                    Peril{DeathType::KnockedOut, "Crushers", "Hazards/Roller/Boulder", {0, 2, -5}}),
    [](const auto& test) { return std::string(EnumName(test.param.death)); });

}  // namespace
}  // namespace kerfu
