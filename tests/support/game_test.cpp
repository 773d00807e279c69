/*
 * Sets the game up for a test, advances it frame by frame on virtual time, and collects logged
 * errors to fail the test at its end. `RunFor`, `RunUntil` and `Press` all advance through
 * `Frames`.
 */
#include "support/game_test.h"

#include "app/game_setup.h"
#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "platform/desktop/folders.h"

namespace kerfu {

GameTest::GameTest() : device(SetUpUnattendedGame(Profile::In(profile.Path()), /*seed=*/1)) {
    Resources::AddRoot(InstallationFolder() / "test-resources");
    Log::SetObserver([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
}

GameTest::~GameTest() {
    // The observer stays on during the shutdown, so errors logged there count too. It holds
    // `this`, so it has to go before the fixture does.
    Engine::Shutdown();
    Log::SetObserver({});
    EXPECT_THAT(errors, testing::IsEmpty());
}

void GameTest::Frames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) {
        // Background work is finished before each frame, so results don't depend on thread timing.
        Workers::WaitUntilIdle();
        Engine::Simulate(secondsEach);
    }
}

void GameTest::RunFor(float seconds) {
    Frames(RoundToInt(seconds / FRAME_SECONDS));
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tested before the first frame and again after the last. 30 s allows 1800 frames.
    for (int left = RoundToInt(seconds / FRAME_SECONDS); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

SceneObject* GameTest::Spawn(std::string_view json, SceneObject* parent) {
    return Templates::Spawn(DataNode::Parse(json, "test"), parent);
}

void GameTest::Press(Key key) {
    Input::Feed(KeyEvent{key, true});
    Input::Feed(KeyEvent{key, false});
    Frames(2);
}

}  // namespace kerfu
