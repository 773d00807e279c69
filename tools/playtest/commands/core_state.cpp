/*
 * Adds figures of the save game and of the shader programs to the state, and holds the quality
 * level that the session's options name. The hold is a listener that sets the level again as each
 * frame ends, so a change made by the game does not last.
 */
#include "core/quality/quality_manager.h"
#include "core/save/game_data.h"
#include "engine/base/enum_names.h"
#include "engine/render/gl/shader_program.h"
#include "playtest/command.h"
#include "screens/frontend/eggs/reward_chest_manager.h"

namespace kerfu::playtest {
namespace {

const StateFields SAVE_GAME([](Json& state) {
    if (!GameData::IsLoaded()) return;
    state["balance"] = GameData::GetTotalCoinCount();
    state["bestDistance"] = GameData::GetTravelledDistanceMax();
    state["eggs"] = RewardChestManager::Instance().chests.size();
});

const StateFields DRAWING([](Json& state) {
    state["compilerBuilds"] = gl::ShaderProgram::CompilerBuilds();
    state["programs"] = gl::ShaderProgram::Linked();
});

const SetUpStep HOLD_QUALITY([](Session& session) {
    const auto level = ParseEnum<QualityManager::Level>(session.options.quality);
    // A name that is no level leaves the quality to the game.
    if (!level) return;
    // The level is copied, as the listener runs after this step has returned. The manager is
    // looked up each time, since it may not exist yet.
    const auto hold = [level] {
        if (QualityManager::instance) QualityManager::instance->level = *level;
    };
    session.onFrameEnded.Subscribe(hold).Detach();
});

}  // namespace
}  // namespace kerfu::playtest
