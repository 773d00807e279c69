#include <malloc.h>

#include "core/game_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "playtest/command.h"
#include "playtest/replay_writer.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "screens/run/tutorial/tutorial_controller.h"

namespace kerfu::playtest {
namespace {

const Command PACK_REPLAY("pack-replay", [](Session&, const Arguments& arguments) {
    const auto replay = BraskenReplayManager::CurrentReplay();
    if (!replay) throw Failure("no run has been recorded");
    BraskenReplayManager::NotifyOnGameEnd();
    if (!ReplaceFile(std::filesystem::absolute(arguments.Text(0)), ReplayWriter::Pack(*replay))) {
        throw Failure("the file could not be written");
    }
});

size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// bench-replay, in the run scene: the memory that ten minutes of recording take at their dearest,
/// which is a doll that tumbles all the way and raises an effect in every frame.
const Command BENCH_REPLAY("bench-replay", [](Session&, const Arguments&) {
    constexpr float SECONDS = 600;
    if (!GameManager::instance) throw Failure("this is not the run scene");
    const size_t before = HeapInUse();
    BraskenReplay replay;
    replay.SetupPlayerBrasken(/*isRecording=*/true);
    replay.Start(0);
    replay.ragdollRecorder->StartRecording();
    while (replay.FrameCount() < RoundToInt(SECONDS / BaseReplay::FRAME_INTERVAL)) {
        replay.RecordFrame();
        replay.AddFxItem(0, Vec3(0), Quat());
    }
    Print(Json{{"tenMinutesMb", static_cast<double>(HeapInUse() - before) / 1e6}});
});

/// The next run is a race against the ghost of the last one.
const Command RACE_NEXT("race-next", [](Session&, const Arguments&) {
    const auto replay = BraskenReplayManager::CurrentReplay();
    if (!replay) throw Failure("no run has been recorded");
    BraskenReplayManager::ChallengeThisReplayNext(replay);
});

/// The next run scene plays the lesson, as it would for a player whom the game sends there.
const Command TUTORIAL_NEXT("tutorial-next", [](Session&, const Arguments&) {
    TutorialController::bPendingTutorial = true;
});

const StateFields REPLAY_MODE([](Json& state) {
    if (!GameManager::instance) return;
    const BraskenReplayManager& manager = BraskenReplayManager::Instance();
    state["replayMode"] = EnumName(manager.state);
    state["tutorial"] = TutorialController::bDoingTutorial;
    if (manager.state != BraskenReplayManager::State::Idle)
        state["replaySeconds"] = BraskenReplayManager::CurrentReplay()->Elapsed();
});

}  // namespace
}  // namespace kerfu::playtest
