#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

class PlayerCostume;

/// Lies over the cut-scene, and skips it.
class IntroScreen : public UIScreen {
public:
    static void Declare(Fields<IntroScreen>& type);

    void SkipIntro();

private:
    void OnEnable() override;
    void OnUpdate() override;

    Handle<PlayerCostume> introCharacterCostume;
    /// Seconds until input counts.
    float inputCheckDelay = 0;
};

}  // namespace kerfu
