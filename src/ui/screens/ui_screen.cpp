/*
 * Shows and hides a screen by activating its object, and decides whether a back press belongs to
 * it.
 */
#include "ui/screens/ui_screen.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/fields.h"
#include "ui/input/gamepad.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu {

KERFU_COMPONENT(UIScreen);

void UIScreen::Enter() {
    Log::Debug("screen: {}", Object()->Name());
    // Entering a screen that is already shown leaves the frame as it was, so a back press in this
    // frame still counts.
    if (!Object()->IsActive()) enterFrame = Time::FrameCount();
    Object()->SetActive(true);
}

void UIScreen::EnableInteraction(bool on) {
    auto* group = Object()->Get<CanvasGroup>();
    (group ? group : Object()->Add<CanvasGroup>())->interactable = on;
}

bool UIScreen::IsInteractionEnabled() const {
    const auto* group = Object()->Get<CanvasGroup>();
    // Without a group nothing has been blocked: the first EnableInteraction call adds it.
    return !group || group->interactable;
}

Button* UIScreen::AssignButtonListener(SceneObject* root, std::string_view pathFromRoot,
                                       std::function<void()> listener) {
    auto* button = root->Require<Button>(pathFromRoot);
    Listen(button->onClick, std::move(listener));
    return button;
}

bool UIScreen::BackPressed() {
    // Taking the press comes last because it uses the press up, and an open popup must still find
    // it.
    return enterFrame != Time::FrameCount() && !PopupDialog::AnInstanceIsActive() &&
           Gamepad::TakeBackPress();
}

}  // namespace kerfu
