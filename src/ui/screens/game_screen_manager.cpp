#include "ui/screens/game_screen_manager.h"

#include "engine/scene/fields.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {

KERFU_COMPONENT(GameScreenManager);

void GameScreenManager::Declare(Fields<GameScreenManager>& type) {
    type.Extends<ScreenManager>()
        .Field("coinBlinger", &GameScreenManager::coinBlinger)
        .Field("gliderBlinger", &GameScreenManager::gliderBlinger)
        .Field("eggBlinger", &GameScreenManager::eggBlinger)
        .Field("firstScreen", &GameScreenManager::firstScreen);
}

void GameScreenManager::OnCreate() {
    instance = this;
    ScreenManager::OnCreate();
    std::vector<std::string> names;
    for (int index = 0; index <= static_cast<int>(Screen::ScreenshotScreen); ++index) {
        names.emplace_back(EnumName(static_cast<Screen>(index)));
    }
    FindScreens(names);
    GoToScreen(firstScreen);
}

void GameScreenManager::ToggleScreen(Screen screen, bool on) {
    // A run starts by hiding the title. That makes the title the current screen, so the next switch
    // would never exit the intro.
    if (!on && screen == Screen::SplashScreen) GetScreenInstance(Screen::IntroScreen)->Exit();
    ScreenManager::ToggleScreen(static_cast<int>(screen), on);
}

}  // namespace kerfu
