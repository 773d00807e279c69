#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Button;
class Label;
class PopupDialog;
class Slider;

/// The popup that asks for the player's age, once, before any ad may start.
class AgeEntry : public Component {
public:
    static constexpr std::string_view KEY = "player-age-for-ads";

    static void Declare(Fields<AgeEntry>& type);

    /// Shows it unless an age is stored, and says whether it did.
    static bool TryToShow();
    static bool CurrentlyShowing() { return instance && instance->Object()->IsActive(); }
    /// 0 when none was given. A listener hears of an age that is given later.
    static int GetPlayerAge(std::function<void(int)> listener = {});

    static inline Handle<AgeEntry> instance;
    static inline Event<int> onRefresh;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshSlider(); }
    void OnUpdate() override;

    void UpdateText();
    void RefreshSlider();
    void SetAge(int years);
    void Step(int years) { SetAge(age + years); }
    void DonePressed();

    Handle<Slider> ageSlider;
    Handle<Label> ageLabel;
    Handle<Button> doneBtn;
    Handle<PopupDialog> popup;
    int age = 0;
};

}  // namespace kerfu
