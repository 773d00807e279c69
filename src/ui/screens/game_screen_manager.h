/*
 * Gives the index-based screen switching of the base class a typed front, casting Screen values to
 * slot indexes and back.
 */
#pragma once

#include "ui/screens/screen_manager.h"

namespace kerfu {

class ItemBlinger;

/// The screens of the run scene.
class GameScreenManager : public ScreenManager {
public:
    /// Also the names of the screens' objects.
    enum class Screen {
        // The values serve as slot indexes and must run from 0 without gaps. OnCreate looks up the
        // names as far as ScreenshotScreen, which has to stay last.
        IntroScreen,
        GameScreen,
        SplashScreen,
        ReplayScreen,
        GameOverScreen,
        PauseScreen,
        ScreenshotScreen,
    };

    static void Declare(Fields<GameScreenManager>& type);

    void GoToScreen(Screen screen) { ScreenManager::GoToScreen(static_cast<int>(screen)); }
    // Until a screen has been left, the index is -1 and nothing happens.
    void GoToLast() { ScreenManager::GoToScreen(lastScreenIndex); }
    void ToggleScreen(Screen screen, bool on);
    UIScreen* GetScreenInstance(Screen screen) const {
        return ScreenManager::GetScreenInstance(static_cast<int>(screen));
    }
    Screen CurrentScreen() const { return static_cast<Screen>(currentScreenIndex); }

    static inline Handle<GameScreenManager> instance;

    Handle<ItemBlinger> coinBlinger;
    Handle<ItemBlinger> gliderBlinger;
    Handle<ItemBlinger> eggBlinger;
    Screen firstScreen = Screen::SplashScreen;

private:
    void OnCreate() override;
};

}  // namespace kerfu
