/*
 * Once a frame, picks the device in use, hands its keys and axes to the event system's input
 * module and sees that a reachable control is selected. The static queries read the chosen
 * device's tables. A touch that does not steer, or Escape, sets the device to null, which gives
 * the mouse back and clears the selection. Selection starts from the first button; callers can
 * push another one and later pop back to what was there before.
 */
#include "ui/input/gamepad.h"

#include "core/global.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/controls/navigation.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "ui/input/marlok_standalone_input_module.h"

namespace kerfu {
namespace {

/// A stick that steers the doll also counts as a touch, but not as one that ends pad mode.
bool ScreenIsTouched() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        return touch.source != Touch::Source::Steering;
    });
}

}  // namespace

KERFU_COMPONENT(Gamepad);

void Gamepad::Declare(Fields<Gamepad>& type) {
    // Before the event system, so that the click which ends pad mode is not lost.
    type.Order(-1010);
}

void Gamepad::Create() {
    // Adds at most one. The global object must exist by now.
    if (!instance) instance = Global::instance->Object()->Add<Gamepad>();
}

std::string Gamepad::DeviceName() {
    return UsingGamepad() ? instance->currentDevice->name : "";
}

bool Gamepad::TestButton(Button button, bool (*test)(Key)) {
    // The unbound mark is itself a real key, so it must not reach the test.
    return UsingGamepad() && instance->currentDevice->IsBound(button) &&
           test(instance->currentDevice->KeyOf(button));
}

bool Gamepad::GetButton(Button button) {
    return TestButton(button, Input::IsHeld);
}

bool Gamepad::GetButtonDown(Button button) {
    return TestButton(button, Input::WasPressed);
}

bool Gamepad::GetButtonUp(Button button) {
    return TestButton(button, Input::WasReleased);
}

bool Gamepad::TakeBackPress() {
    // Stops at the first press it finds, so a pad press in the same frame is not taken by this
    // call.
    return Input::TakePress(Key::Escape) || TestButton(Button::BACK, Input::TakePress);
}

float Gamepad::GetAxis(Axis axis) {
    if (!UsingGamepad()) return 0;
    const InputDevice& device = *instance->currentDevice;
    float value = Input::Axis(device.AxisName(axis));
    // A direction pad made of buttons has no axis name, so its buttons stand in for the axis:
    // right alone gives 1, and both together 0.
    if (device.AxisName(axis).empty() && axis == Axis::D_PAD_X) {
        value = static_cast<float>(GetButton(Button::RIGHT) - GetButton(Button::LEFT));
    } else if (device.AxisName(axis).empty() && axis == Axis::D_PAD_Y) {
        value = static_cast<float>(GetButton(Button::UP) - GetButton(Button::DOWN));
    }
    return device.IsInverted(axis) ? -value : value;
}

void Gamepad::SetFirstButtonForNavigation(Control* button) {
    if (!instance) return;
    instance->firstButton = button;
    // The call below selects only while a pad is in use. The flag lets KeepSelection move to the
    // button later, even from a control that is still reachable.
    instance->bHighlightSelected = true;
    SetCurrentlySelected(button);
}

void Gamepad::PushFirstButtonForNavigation(Control* button) {
    if (!instance) return;
    // Without a first button, navigation comes back to where it was.
    Control* selected = GetCurrentlySelected() ? GetCurrentlySelected()->Get<Control>() : nullptr;
    const bool hasFirst = instance->firstButton && instance->firstButton->IsActiveAndEnabled();
    // May store null, which still keeps pushes and pops paired.
    instance->navigationStack.emplace_back(hasFirst || !UsingGamepad() ? instance->firstButton.Get()
                                                                       : selected);
    SetFirstButtonForNavigation(button);
}

void Gamepad::PopFirstButtonForNavigation() {
    if (!instance || instance->navigationStack.empty()) return;
    SetFirstButtonForNavigation(instance->navigationStack.back());
    instance->navigationStack.pop_back();
}

Control* Gamepad::GetFirstButtonForNavigation() {
    return UsingGamepad() ? instance->firstButton.Get() : nullptr;
}

Control* Gamepad::StartingControl() {
    Control* first = instance ? instance->firstButton.Get() : nullptr;
    return first && IsReachable(*first) ? first : FindFirstControl();
}

SceneObject* Gamepad::GetCurrentlySelected() {
    return EventSystem::Current() ? EventSystem::Current()->Selected() : nullptr;
}

void Gamepad::SetCurrentlySelected(Control* button) {
    if (button && UsingGamepad()) button->Select();
}

void Gamepad::LinkButtonsHorizontally(std::vector<Control*> buttons) {
    const auto x = [](const Control* button) { return button->Object()->Position().x; };
    std::erase_if(buttons, [](const Control* button) { return !button->Object()->IsActive(); });
    // Stable, so that of several at the same x the one given first survives the next step. With x
    // at 0, 100, 100 and 200, three are linked. The outer links of the two ends stay as they were.
    std::ranges::stable_sort(buttons, {}, x);
    buttons.erase(std::ranges::unique(buttons, {}, x).begin(), buttons.end());
    for (size_t i = 1; i < buttons.size(); ++i) {
        buttons[i - 1]->links.right = buttons[i];
        buttons[i]->links.left = buttons[i - 1];
    }
}

void Gamepad::OnUpdate() {
    const InputDevice* previousDevice = currentDevice;
    const MarlokStandaloneInputModule* previousModule = inputModule;
    const EventSystem* system = EventSystem::Current();
    inputModule = system ? system->Object()->Get<MarlokStandaloneInputModule>() : nullptr;
    ChooseDevice();
    if (currentDevice != previousDevice) Global::autoDeselectWhenNotTouching = !currentDevice;

    // A new module needs the mappings even when the device is the same.
    if (inputModule && (inputModule != previousModule || currentDevice != previousDevice)) {
        currentDevice ? UpdateUIInputMappings() : DisableInputModule();
    }
    if (inputModule && currentDevice) KeepSelection();
    if (bListenForMarlokSecretCode && secretCode.Listen()) OnMarlokSecretCodeCode.Raise();
}

void Gamepad::ChooseDevice() {
    const InputDevice* chosen = nullptr;
    const InputDevice* stillConnected = nullptr;
    const auto consider = [&](const std::string& name, auto make) {
        auto known = previousDevices.find(name);
        // Records in a map stay put as others are added, so currentDevice can point at one. Each
        // is made only when its name is first seen.
        if (known == previousDevices.end()) known = previousDevices.emplace(name, make(name)).first;
        if (&known->second == currentDevice) stillConnected = currentDevice;
        // The last one in use wins, so joysticks go before the keyboard, and the keyboard before
        // the remote.
        if (known->second.IsBeingUsed()) chosen = &known->second;
    };
    if (Global::UsingAndroidTV()) consider("remote", InputDevice::Remote);
    consider("keyboard", InputDevice::Keyboard);
    for (const std::string& name : Input::JoystickNames()) {
        if (!name.empty()) consider(name, InputDevice::OfJoystick);
    }
    const bool handsOn = ScreenIsTouched() || Input::IsHeld(Key::Escape);
    // Hands come first because Escape is also a bound key of the keyboard and the remote, and
    // would count as use. An idle device stays current for as long as it is still listed.
    currentDevice = handsOn ? nullptr : chosen ? chosen : stillConnected;
}

void Gamepad::KeepSelection() {
    inputModule->SetEnabled(true);
    const SceneObject* selected = GetCurrentlySelected();
    const Control* current = selected ? selected->Get<Control>() : nullptr;
    const bool firstIsReachable = firstButton && IsReachable(*firstButton);
    // A reachable selection is left alone, unless a newly set first button is waiting and can be
    // reached. While it can't be, the flag stays set for a later frame.
    if (current && IsReachable(*current) && !(bHighlightSelected && firstIsReachable)) return;

    if (firstIsReachable) bHighlightSelected = false;
    inputModule->StartFrom(StartingControl());
}

void Gamepad::UpdateUIInputMappings() {
    const InputDevice& device = *currentDevice;
    const auto pair = [&](Axis horizontal, Axis vertical) {
        return MarlokStandaloneInputModule::AxisPair{std::string(device.AxisName(horizontal)),
                                                     std::string(device.AxisName(vertical)),
                                                     device.IsInverted(vertical)};
    };
    inputModule->DisableMouse();
    inputModule->axes = {pair(Axis::L_JOYSTICK_X, Axis::L_JOYSTICK_Y),
                         pair(Axis::D_PAD_X, Axis::D_PAD_Y)};
    // Cleared first, or a device without direction buttons would keep the last one's keys.
    inputModule->navigationPad.reset();
    if (device.DirectionPadIsButtons()) {
        inputModule->navigationPad = {device.KeyOf(Button::UP), device.KeyOf(Button::DOWN),
                                      device.KeyOf(Button::LEFT), device.KeyOf(Button::RIGHT)};
    }
    if (device.IsBound(Button::ACTION)) {
        inputModule->submitButton.reset();
        inputModule->submitButtonKC = device.KeyOf(Button::ACTION);
    }
}

void Gamepad::DisableInputModule() {
    inputModule->axes = {};
    inputModule->navigationPad.reset();
    inputModule->deadZone = MarlokStandaloneInputModule::DEFAULT_DEAD_ZONE;
    inputModule->EnableMouse();
    // The module was found on the event system's own object, so the system is there to require.
    inputModule->Object()->Require<EventSystem>()->SetSelected(nullptr);
}

}  // namespace kerfu
