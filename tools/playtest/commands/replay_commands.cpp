#include "core/game_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "playtest/command.h"
#include "playtest/replay_writer.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"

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

const StateFields REPLAY_MODE([](Json& state) {
    if (GameManager::instance)
        state["replayMode"] = EnumName(BraskenReplayManager::Instance().state);
});

}  // namespace
}  // namespace kerfu::playtest
