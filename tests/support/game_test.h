#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/key.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/temporary_folder.h"
#include "platform/scripted_device.h"

namespace kerfu {

/// The fixture of every test that needs the engine: the whole game wired up on virtual time, in an
/// empty scene, with a profile of its own and tests/resources on top of the game's resources. A
/// logged error fails the test unless `TakeErrors` claims it.
///
/// The game's state is static: run tests through ctest, or one at a time with --gtest_filter.
class GameTest : public testing::Test {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    GameTest();
    ~GameTest() override;

    static void Frames(int count = 1, float secondsEach = FRAME_SECONDS);
    static void RunFor(float seconds);
    /// Lets frames pass until `condition` holds; false when the time ran out first.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Makes an object from a description, as a template file would hold it.
    static SceneObject* Spawn(std::string_view json, SceneObject* parent = nullptr);

    /// Presses and releases a key, a frame each.
    static void Press(Key key);

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TemporaryFolder profile;
    ScriptedDevice& device;

private:
    std::vector<std::string> errors;
};

}  // namespace kerfu
