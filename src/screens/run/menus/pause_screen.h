#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// Holds the run still for as long as it is shown.
class PauseScreen : public UIScreen {
public:
    void Resume();
    void ToCave();
    void Restart();
    void HowToPlayGuide();

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace kerfu
