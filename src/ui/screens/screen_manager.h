#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Canvas;
class UIScreen;

/// Shows one screen of its canvas at a time. A subclass calls this `OnCreate` and `FindScreens`.
class ScreenManager : public Component {
public:
    static constexpr int NO_SCREEN = -1;

    static void Declare(Fields<ScreenManager>& type);

    /// Nothing happens when that screen is the current one, or is `NO_SCREEN` or an empty slot.
    void GoToScreen(int screenIndex);
    /// Shows or hides one screen without touching the others, and makes it the current one.
    void ToggleScreen(int screenIndex, bool on);
    /// Null for an empty slot.
    UIScreen* GetScreenInstance(int screenIndex) const;

    /// The canvas of the manager that was created last.
    static inline Handle<Canvas> canvas;

    int currentScreenIndex = NO_SCREEN;
    int lastScreenIndex = NO_SCREEN;

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// Fades in.
    void OnStart() override;

    /// Sets up the screen at "HudManager/<name>" for each name. An empty name leaves a slot empty.
    void FindScreens(const std::vector<std::string>& screenNames);

private:
    std::vector<Handle<UIScreen>> screens;
};

}  // namespace kerfu
