/*
 * Listens for loaded scenes and, for one other than the bridge, holds the picture, fades its
 * CanvasGroup and destroys the object.
 */
#include "core/startup/loading_overlay.h"

#include "core/startup/bridge_scene.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {

KERFU_COMPONENT(LoadingOverlay);

void LoadingOverlay::Declare(Fields<LoadingOverlay>& type) {
    type.Field("holdSeconds", &LoadingOverlay::holdSeconds)
        .Field("fadeSeconds", &LoadingOverlay::fadeSeconds);
}

void LoadingOverlay::OnCreate() {
    Listen(Scenes::onLoaded, [this](int index) {
        if (index != BridgeScene::SCENE_INDEX) StartRoutine(FadeOut());
    });
}

Routine LoadingOverlay::FadeOut() {
    co_await RealSeconds(holdSeconds);
    auto& group = *Object()->Require<CanvasGroup>();
    // Alpha falls evenly: 0.07 of 0.35 seconds gives 1 - 0.2 = 0.8. A fadeSeconds of 0 skips the
    // loop and with it the division.
    for (float faded = 0; faded < fadeSeconds; faded += Time::UnscaledDelta()) {
        group.alpha = 1 - faded / fadeSeconds;
        co_await NextFrame();
    }
    Object()->Destroy();
}

}  // namespace kerfu
