/*
 * Shows and hides the children of one container by name as the tutorial controller's events
 * arrive, and hands the skip button and the back key to that controller alike.
 */
#include "screens/run/tutorial/tutorial_screen.h"

#include "engine/scene/fields.h"
#include "screens/run/tutorial/tutorial_controller.h"

namespace kerfu {

KERFU_COMPONENT(TutorialScreen);

void TutorialScreen::ScreenAwake() {
    AssignButtonListener(Object(), "skipButton", [this] { OnSkipPressed(); });
    items = Object()->Require("TutorialObjects");
}

void TutorialScreen::OnEnable() {
    ListenWhileEnabled(TutorialController::onEnableObject,
                       [this](const std::string& name) { ShowItem(name, true); });
    ListenWhileEnabled(TutorialController::onDisableObject,
                       [this](const std::string& name) { ShowItem(name, false); });
    // Each enabling starts with every note hidden, so one still up when the screen last closed
    // does not return until an event names it again.
    for (SceneObject* item : items->Children()) item->SetActive(false);
}

void TutorialScreen::OnUpdate() {
    if (BackPressed()) OnSkipPressed();
}

void TutorialScreen::OnSkipPressed() {
    TutorialController::instance->EndTutorial(true);
}

void TutorialScreen::ShowItem(const std::string& name, bool shown) {
    for (SceneObject* item : items->Children()) {
        if (item->Name() == name) item->SetActive(shown);
    }
}

}  // namespace kerfu
