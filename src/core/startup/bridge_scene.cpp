#include "core/startup/bridge_scene.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {

KERFU_COMPONENT(BridgeScene);

void BridgeScene::LoadNext(int scene) {
    nextScene = scene;
    Scenes::Load(SCENE_INDEX);
}

void BridgeScene::OnStart() {
    // Only once the next scene stands, so that a restart doesn't load again what it just let go.
    Scenes::Load(nextScene)->unloadUnusedResources = true;
}

}  // namespace kerfu
