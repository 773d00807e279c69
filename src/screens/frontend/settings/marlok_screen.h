#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// The maker's pages on the web. Their addresses are the settings under "makerPages".
class MarlokSocialMedia {
public:
    static bool HasPage(std::string_view name);
    /// Nothing happens for a page without an address.
    static void OpenPage(std::string_view name);
    static bool PrivacyPage();
};

/// The maker's other games and social pages.
class MarlokScreen : public UIScreen {
public:
    /// Whether any of its games or pages has an address.
    static bool HasAnythingToShow();

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;

    static void OpenGamePage(const std::string& game);
    static void OpenTwitter() { MarlokSocialMedia::OpenPage("Twitter"); }
    static void OpenFaceBook() { MarlokSocialMedia::OpenPage("Facebook"); }
    void OnBackPressed();
};

}  // namespace kerfu
