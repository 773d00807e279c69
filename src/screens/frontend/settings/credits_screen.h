#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// The credits, whose English headings are translated in place.
class CreditsScreen : public UIScreen {
    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;

    void LocalizeCredits();
    void Leave();
};

}  // namespace kerfu
