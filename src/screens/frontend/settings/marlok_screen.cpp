/*
 * Opens the maker's store and social pages, and offers only those that have an address in the
 * settings. MarlokSocialMedia looks the addresses up, and the screen asks it which games to list
 * and which network buttons to enable. Game entries are tied to OTHER_GAMES by their object names,
 * so the scene and the table must agree.
 */
#include "screens/frontend/settings/marlok_screen.h"

#include <fmt/core.h>

#include "engine/canvas/controls/button.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "online/analytics/analytics.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"

namespace kerfu {
namespace {

struct OtherGame {
    /// Names its button, and the setting with its store page.
    std::string_view code;
    // Reported to analytics when the game's button is clicked.
    const char* bannerName;
};

constexpr std::array<OtherGame, 4> OTHER_GAMES = {{{"yolk", "YolkYard"},
                                                   {"kite", "KiteAndCinder"},
                                                   {"sock", "SockDrawerSaga"},
                                                   {"tops", "TopsyTrophy"}}};

// A page named "yolk" is read from the setting "makerPages.yolk". An empty result counts as no
// page.
std::string AddressOf(std::string_view page) {
    return Settings::GetString(fmt::format("makerPages.{}", page));
}

}  // namespace

bool MarlokSocialMedia::HasPage(std::string_view name) {
    return !AddressOf(name).empty();
}

void MarlokSocialMedia::OpenPage(std::string_view name) {
    if (HasPage(name)) Device::Get().OpenAddress(AddressOf(name));
}

// Returns true whether or not there was an address to open.
bool MarlokSocialMedia::PrivacyPage() {
    OpenPage("privacy");
    return true;
}

KERFU_COMPONENT(MarlokScreen);

bool MarlokScreen::HasAnythingToShow() {
    return std::ranges::any_of(
               OTHER_GAMES,
               [](const OtherGame& game) { return MarlokSocialMedia::HasPage(game.code); }) ||
           MarlokSocialMedia::HasPage("Twitter") || MarlokSocialMedia::HasPage("Facebook");
}

void MarlokScreen::ScreenAwake() {
    // A game without a store page has nothing to offer yet: it is left out, not promised.
    for (SceneObject* game : Object()->Require("Scroll View/Viewport/Content")->Children()) {
        // The name is copied into the listener, which runs long after this loop has ended.
        AssignButtonListener(game, ".", [code = game->Name()] { OpenGamePage(code); });
        game->SetActive(MarlokSocialMedia::HasPage(game->Name()));
    }
    // Unlike the games, a network without a page keeps its button, which just can't be pressed.
    for (const auto& [network, open] :
         {std::pair("Twitter", &OpenTwitter), {"Facebook", &OpenFaceBook}}) {
        AssignButtonListener(Object(), network, open)
            ->SetInteractable(MarlokSocialMedia::HasPage(network));
    }
    AssignButtonListener(Object(), "Exit", [this] { OnBackPressed(); });
}

void MarlokScreen::OnEnable() {
    CommonScreen::instance->ShowCoins(false);
}

void MarlokScreen::OnUpdate() {
    if (BackPressed()) OnBackPressed();
}

// A name that is not in the table is ignored: nothing is reported or opened.
void MarlokScreen::OpenGamePage(const std::string& game) {
    const auto known = std::ranges::find(OTHER_GAMES, game, &OtherGame::code);
    if (known == OTHER_GAMES.end()) return;
    Analytics::MarlokScreenBanner(known->bannerName, true);
    MarlokSocialMedia::OpenPage(game);
}

void MarlokScreen::OnBackPressed() {
    AudioManager::Play(SoundType::UI_Button_Back);
    CaveScreenManager::instance->GoToScreen(CaveScreenManager::Screen::SettingsScreen);
}

}  // namespace kerfu
