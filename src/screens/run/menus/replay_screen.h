#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// The controls of a recorded run that is being watched.
class ReplayScreen : public UIScreen {
public:
    void OnEndClicked();

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnScreenshotClicked();
    void SetPaused(bool paused);
};

}  // namespace kerfu
