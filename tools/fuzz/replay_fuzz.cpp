// Replay files: as found, and with a body that is compressed and signed here, so that the reader of
// the body is reached. A replay that is accepted is played to its end.

#include "core/save/game_data.h"
#include "engine/assets/data_node.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "fuzz_game.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/glider/glider_controller.h"
#include "playtest/replay_writer.h"
#include "replay/brasken_replay.h"

using namespace kerfu;

namespace {

/// Frames of a sixtieth of a second: five seconds of replay at most.
constexpr int MAX_FRAMES = 300;
constexpr int RUN_SCENE = 1;

/// The game's own doll and glider, and a ball, for playback to move.
struct Targets {
    Driver* doll;
    GliderController* glider;
    SceneObject* ball;
};

const Targets& MadeTargets() {
    // Playback shows its effects in the run scene, and the doll dresses as the save says.
    static const bool LOADED = [] {
        GameData::Load();
        Scenes::Load(RUN_SCENE);
        for (int frame = 0; frame < MAX_FRAMES && !FXManager::instance; ++frame) FuzzGame::Frame();
        if (!FXManager::instance) std::abort();
        return true;
    }();
    static_cast<void>(LOADED);
    static const Targets TARGETS = {
        Instantiate(Templates::Require("Game/Doll/Doll"))->Require<Driver>(),
        Instantiate(Templates::Require("Game/Gliders/Glider"))->Require<GliderController>(),
        Templates::Spawn(
            DataNode::Parse(R"({"Body": {"kinematic": true}, "SphereCollider": {}})", "fuzz")),
    };
    // Their components set themselves up as the first frames start them.
    fprintf(stderr, "before %d\n", TARGETS.doll->mainBody ? 1 : 0);
    static const bool STARTED = (FuzzGame::Frame(), FuzzGame::Frame(), true);
    fprintf(stderr, "after %d\n", TARGETS.doll->mainBody ? 1 : 0);
    static_cast<void>(STARTED);
    return TARGETS;
}

void PlayToTheEnd(BraskenReplay& replay) {
    const Targets& targets = MadeTargets();
    // As a ghost to race, which plays without the player.
    replay.ghostBrasken = targets.doll;
    replay.SetRecorderTargets(targets.doll, targets.glider, targets.ball);
    bool complete = false;
    const Subscription listening =
        replay.onAfterPlaybackComplete.Subscribe([&] { complete = true; });
    replay.state = BaseReplay::State::PLAYBACK;
    replay.Start(0);
    for (int frame = 0; frame < MAX_FRAMES && !complete; ++frame) {
        FuzzGame::Frame();
        replay.Update();
    }
    replay.Stop();
}

}  // namespace

// The run scene is made before the first input, as it takes longer than an input may take: the
// workers pack the sky's faces while its first frames wait for them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::Start();
    MadeTargets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const ByteView content = AsView(data, size).subspan(1);
    BraskenReplay replay;
    const bool signedHere = data[0] % 2 == 1;
    const Bytes file = signedHere ? ReplayWriter::Seal(BraskenReplay(), content)
                                  : Bytes(content.begin(), content.end());
    if (replay.LoadDataFromMemory(file, /*loadHeaderOnly=*/false)) PlayToTheEnd(replay);
    return 0;
}
