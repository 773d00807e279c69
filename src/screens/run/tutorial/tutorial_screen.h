#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// The tutorial's notes, and the button that skips it. Its controller shows it, not the manager.
class TutorialScreen : public UIScreen {
private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnSkipPressed();
    /// An unknown name is ignored.
    void ShowItem(const std::string& name, bool shown);

    Handle<SceneObject> items;
};

}  // namespace kerfu
