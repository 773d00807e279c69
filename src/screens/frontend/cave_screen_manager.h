#pragma once

#include "ui/screens/screen_manager.h"

namespace kerfu {

class CaveIdleController;
class ItemBlinger;

/// The screens of the cave scene. It also sends the doll to the spot that belongs to each.
class CaveScreenManager : public ScreenManager {
public:
    /// Also the names of the screens' objects.
    enum class Screen {
        HomeScreen,
        SettingsScreen,
        CreditsScreen,
        MarlokScreen,
        PrizeWheelScreen = 5
    };

    static void Declare(Fields<CaveScreenManager>& type);

    void GoToScreen(Screen screen);
    void GoToLast() { GoToScreen(static_cast<Screen>(lastScreenIndex)); }
    void ToggleScreen(Screen screen, bool on) {
        ScreenManager::ToggleScreen(static_cast<int>(screen), on);
    }
    UIScreen* GetScreenInstance(Screen screen) const {
        return ScreenManager::GetScreenInstance(static_cast<int>(screen));
    }
    Screen CurrentScreen() const { return static_cast<Screen>(currentScreenIndex); }

    void UpdateCharPos() { StartRoutine(MoveCharToScreenPos()); }

    static inline Handle<CaveScreenManager> instance;
    /// Where the next visit opens, once.
    static inline Screen startScreen = Screen::HomeScreen;

    Handle<ItemBlinger> coinBlinger;
    Handle<CaveIdleController> charIdleController;

private:
    void OnCreate() override;
    void OnStart() override;

    /// Null where the doll stays as it is.
    SceneObject* SpotForScreen() const;
    Routine MoveCharToScreenPos();

    Screen firstScreen = Screen::HomeScreen;
    Handle<SceneObject> charRoot;
    Handle<SceneObject> mainPosition;
    Handle<SceneObject> upgradePosition;
    Handle<SceneObject> prizePosition;

    bool movingSpot = false;
    Handle<SceneObject> lastPos;
};

}  // namespace kerfu
