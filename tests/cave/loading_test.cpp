/*
 * Starts a run from the home screen and follows the loading overlay through the bridge scene into
 * the main scene, where it must still be fully opaque on arrival and gone soon after.
 */
#include "core/game_manager.h"
#include "core/startup/bridge_scene.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"
#include "support/cave_test.h"

namespace kerfu {
namespace {

// Looked up afresh at each use, so that null can report the overlay's end, which a kept pointer
// could not.
SceneObject* Overlay() {
    return Scenes::Find("Loading");
}

TEST_F(CaveTest, ALoadingPictureCoversTheChangeOfSceneAndThenFadesOut) {
    Enter();
    Click("ScreenTabs/Start");
    Click("Action/Button");
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == BridgeScene::SCENE_INDEX; }, 5));
    ASSERT_TRUE(Overlay());
    const auto* picture = Overlay()->Require<Image>("Picture");
    EXPECT_EQ(picture->GetSprite()->texture->name, "DefaultLoadingScreen");

    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == GameManager::MAIN_SCENE; }, 5));
    ASSERT_TRUE(Overlay()) << "it outlives the bridge";
    EXPECT_EQ(Overlay()->Require<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(RunUntil([] { return !Overlay(); }, 1));
}

}  // namespace
}  // namespace kerfu
