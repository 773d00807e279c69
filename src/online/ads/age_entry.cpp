/*
 * The popup takes an age from the slider or from steps, and both paths meet in SetAge, which
 * clamps it and redraws. Only DonePressed stores it; until then `age` is just the choice on
 * screen, and GetPlayerAge still reports none. While an age is stored TryToShow declines, and
 * listeners hear of a new one through `onRefresh`.
 */
#include "online/ads/age_entry.h"

#include "core/remote/cloud_settings.h"
#include "engine/base/preferences.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "ui/input/gamepad.h"
#include "ui/screens/popup_dialog.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {}  // namespace

KERFU_COMPONENT(AgeEntry);

void AgeEntry::Declare(Fields<AgeEntry>& type) {
    type.Method("Step", &AgeEntry::Step);
}

void AgeEntry::OnCreate() {
    instance = this;
    ageSlider = Object()->Require<Slider>("Dialog/Content/Slider");
    ageLabel = Object()->Require<Label>("Dialog/Content/Text");
    doneBtn = Object()->Require<Button>("Dialog/Options/0");
    popup = Object()->Require<PopupDialog>();
    Listen(ageSlider->onValueChanged, [this](float value) { SetAge(static_cast<int>(value)); });
    Listen(doneBtn->onClick, &AgeEntry::DonePressed);
    // The root alone decides whether the popup is seen, so these two children are left switched
    // on.
    Object()->SetActive(false);
    Object()->Require("ScreenDimmer")->SetActive(true);
    Object()->Require("Dialog")->SetActive(true);
}

bool AgeEntry::TryToShow() {
    if (!instance || !CloudSettings::GetBoolean("ask-for-age--android", true)) return false;
    instance->age = GetPlayerAge();
    if (instance->age != 0) return false;
    instance->UpdateText();
    instance->popup->Show();
    return true;
}

int AgeEntry::GetPlayerAge(std::function<void(int)> listener) {
    // The subscription is not undone here, so whatever the listener captures must stay valid. An
    // age already stored comes only as the return value.
    if (listener) onRefresh.Subscribe(std::move(listener)).Detach();
    return Preferences::GetInt(KEY);
}

void AgeEntry::OnUpdate() {
    // Backing out would count as "no age given", and so let a child past the gate.
    Gamepad::TakeBackPress();
    if (Input::WasButtonPressed("Submit") || Gamepad::GetButtonDown(Gamepad::Button::ACTION)) {
        DonePressed();
    }
}

void AgeEntry::UpdateText() {
    Object()->Require<Label>("Dialog/Header/Text")->SetText(Translation::Get("ageeantry.title"));
    Object()->Require<Label>("Dialog/Content/Text2")->SetText(Translation::Get("ageeantry.note"));
    Object()->Require<Label>("Dialog/Options/0/Text")->SetText(Translation::Get("ageeantry.done"));
}

void AgeEntry::SetAge(int years) {
    // With 0 on screen, Step(-1) asks for -1 and is brought back to 0.
    age = std::clamp(years, 0, static_cast<int>(ageSlider->max));
    RefreshSlider();
}

void AgeEntry::RefreshSlider() {
    ageSlider->SetValue(static_cast<float>(age));
    ageLabel->SetText(std::to_string(age));
    doneBtn->Object()->SetActive(age > 0);
}

// The keys reach this without the button, so hiding the button at age 0 isn't enough and the age
// is checked here too.
void AgeEntry::DonePressed() {
    // A stored age means that the popup is already closing.
    if (age <= 0 || GetPlayerAge() != 0) return;
    popup->Dismiss();
    Preferences::SetInt(KEY, age);
    Preferences::Save();
    // Raised after the write, so a listener that asks GetPlayerAge gets the new value.
    onRefresh.Raise(age);
}

}  // namespace kerfu
