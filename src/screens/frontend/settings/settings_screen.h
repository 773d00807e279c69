#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// Sound and music, the version, and the way to the credits and the maker's pages.
class SettingsScreen : public UIScreen {
public:
    static void Declare(Fields<SettingsScreen>& type);

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;

    void RefreshToggles();
    void Leave();
    void OnClick_DevConsole();
};

}  // namespace kerfu
