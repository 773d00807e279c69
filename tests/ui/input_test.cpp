/*
 * Feeds mouse, finger, key and pad events into a live canvas and checks which handlers run and in
 * what order, what ends up selected and how far a control moves. Where handlers matter, an
 * EventLog spells them as letters and a test compares the whole string. A fed event needs frames
 * before its effect can be read, so Lean runs them itself and a bare Input::Feed is followed by
 * Frames or RunFor. The last fixture taps a VirtualPad instead of feeding events.
 */
#include "engine/input/input.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"
#include "support/ui_test.h"
#include "support/virtual_pad.h"
#include "ui/input/gamepad.h"
#include "ui/input/marlok_standalone_input_module.h"
#include "ui/input/time_control_button.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu {
namespace {

/// Writes a letter for each event.
struct EventLog : Component, PressHandler, ClickHandler, DragHandler, NavigationHandler {
    void OnPointerDown(PointerRecord&) override { text += 'd'; }
    void OnPointerUp(PointerRecord&) override { text += 'u'; }
    void OnPointerClick(PointerRecord& pointer) override {
        text += std::to_string(pointer.clickCount);
    }
    void OnDrag(PointerRecord&) override { text += '~'; }
    void OnMove(MoveEvent&) override { text += 'm'; }

    std::string text;
};
KERFU_COMPONENT(EventLog);

class InputTest : public UITest {
public:
    std::string& AddLog() {
        return Add(R"({"Image": {"blocksPointer": true}, "EventLog": {}})")->Get<EventLog>()->text;
    }

    // A lean stands until the same axis is fed again, so a test that wants the stick centred must
    // feed 0.
    static void Lean(PadAxis axis, float value, int frames = 1) {
        Input::Feed(PadAxisEvent{axis, value});
        Frames(frames);
    }

    static std::string Selected() {
        return Gamepad::GetCurrentlySelected() ? Gamepad::GetCurrentlySelected()->Name() : "";
    }
};

TEST_F(InputTest, TheMouseClicksOnceAndSteeringPressesNothing) {
    std::string& log = AddLog();
    Click(Vec2(100, 100));
    Click(Vec2(100, 100));
    Press(Key::LeftArrow);
    Press(Key::Space);
    // Each click is a down, an up and a count. An m or a further d would mean that the arrow or
    // the space bar had reached the log.
    EXPECT_EQ(log, "du1du2");
}

TEST_F(InputTest, ADenseScreenNeedsALongerDrag) {
    Screen::dpi = 480;
    std::string& log = AddLog();
    // At this density 25 pixels from the press are not yet a drag, while 35 are, so the threshold
    // lies between the two.
    for (const float x : {100.0f, 125.0f}) Mouse({x, 100});
    EXPECT_EQ(log, "d");
    Mouse({135, 100});
    EXPECT_EQ(log, "d~");
}

TEST_F(InputTest, TheTouchModulePressesEveryFrameAndScrollsByElement) {
    Spawn(R"({"EventSystem": {}, "MarlokTouchInputModule": {}})");
    auto* view = Add(R"({"template": "UI/ScrollView", "overrides": {"Viewport/Content": {
        "ScrollElement": {}, "children": [{"UIRect": {"size": 900}}]}}})")
                     ->Get<ScrollView>();
    std::string& log = AddLog();
    for (const float y : {100.0f, 190.0f, 280.0f}) Finger({100, y});
    EXPECT_NEAR(view->NormalizedPosition().y, 0.75f, 0.001f);
    Finger({100, 292}, false);
    // Three held positions and the lift come out as four downs, one up and one click. The finger
    // travelled 192 pixels, yet there is no ~ and it still counts as a click.
    EXPECT_EQ(log, "ddddu1");
    EXPECT_NEAR(view->velocity.y, 120, 5);
}

TEST_F(InputTest, AHeldTimeButtonIsReleasedWhenHidden) {
    SceneObject* button = Add(R"({"template": "UI/IconButton", "TimeControlButton": {}})");
    int releases = 0;
    const auto counting = TimeControlButton::onSlowButtonUp.Subscribe([&] { ++releases; });
    Finger(CenterOf(button));
    button->SetActive(false);
    Finger(CenterOf(button), false);
    // Hiding and the later lift must raise the event once between them; if both did, the count
    // would be 2.
    EXPECT_EQ(releases, 1);
}

TEST_F(InputTest, AHeldDirectionRepeatsAfterAPause) {
    Gamepad::instance->SetEnabled(false);
    std::string& log = AddLog();
    EventSystem::Current()->SetSelected(canvas->Child(0));
    Input::Feed(KeyEvent{Key::RightArrow, true});
    RunFor(0.48f);
    EXPECT_EQ(log, "m");
    RunFor(0.2f);
    // The press moves once, nothing follows by 0.48 s, and by 0.68 s two repeats have been added.
    EXPECT_EQ(log, "mmm");
}

TEST_F(InputTest, AKeyPressedWhileAnotherDirectionIsHeldMovesAtOnce) {
    Gamepad::instance->SetEnabled(false);
    // Up, down, left and right of a remote, beside the arrow keys' axes.
    Scenes::FindFirst<MarlokStandaloneInputModule>()->navigationPad = {
        {Key::W, Key::S, Key::A, Key::D}};
    std::string& log = AddLog();
    // The second key goes down while the first is held, well before that one would repeat.
    for (const auto& [held, pressed, moves] : {std::tuple(Key::DownArrow, Key::RightArrow, "mm"),
                                               {Key::RightArrow, Key::UpArrow, "mm"},
                                               {Key::DownArrow, Key::D, "mm"},
                                               {Key::RightArrow, Key::None, "m"}}) {
        log.clear();
        EventSystem::Current()->SetSelected(canvas->Child(0));
        Input::Feed(KeyEvent{held, true});
        RunFor(0.2f);
        EXPECT_EQ(log, "m");
        if (pressed != Key::None) Input::Feed(KeyEvent{pressed, true});
        Frames();
        EXPECT_EQ(log, moves) << static_cast<int>(pressed);
        // Both held, they wait to repeat like any held direction.
        Frames(3);
        EXPECT_EQ(log, moves) << static_cast<int>(pressed);
        // Both keys are let go for two frames, or the next row's first key would go down while
        // another direction is still held.
        Input::Feed(KeyEvent{held, false});
        if (pressed != Key::None) Input::Feed(KeyEvent{pressed, false});
        Frames(2);
    }
}

TEST_F(InputTest, TheArrowKeysPressTheirAxisAsAButtonInTheFrameTheyGoDown) {
    for (const auto& [key, axis] : {std::pair(Key::LeftArrow, "Horizontal"),
                                    {Key::RightArrow, "Horizontal"},
                                    {Key::DownArrow, "Vertical"},
                                    {Key::UpArrow, "Vertical"}}) {
        Input::Feed(KeyEvent{key, true});
        Frames();
        for (const std::string_view name : {"Horizontal", "Vertical", "X axis", "Submit"}) {
            EXPECT_EQ(Input::WasButtonPressed(name), name == axis) << name;
        }
        Frames();
        // The key is still down in this frame, so the press is reported for one frame and not for
        // as long as the key is held.
        EXPECT_FALSE(Input::WasButtonPressed(axis)) << axis;
        Input::Feed(KeyEvent{key, false});
        Frames();
    }
}

TEST_F(InputTest, AxesSumOutsideTheirDeadZone) {
    Gamepad::instance->SetEnabled(false);
    auto* module = Scenes::FindFirst<MarlokStandaloneInputModule>();
    module->axes = {{{"X axis", "Y axis", true}, {"5th axis"}}};
    Lean(PadAxis::LeftY, 0.9f);
    // 0.2 and 0.1 are both dropped although they add up to 0.3, and 0.3 with -0.2 gives 1 because
    // -0.2 is dropped first. The dead zone is thus applied to each axis before the sum, and its
    // edge lies between 0.2 and 0.3.
    for (const auto& [first, second, x] :
         {std::tuple(0.2f, 0.1f, 0), {0.3f, -0.3f, 0}, {0.3f, -0.2f, 1}}) {
        Lean(PadAxis::LeftX, first);
        Lean(PadAxis::DPadX, second);
        EXPECT_THAT(module->GetRawMoveVector(), IsAt(x, -1));
    }
}

TEST_F(InputTest, ARemoteNavigatesByKeysAndTheListFollows) {
    Input::SetJoystickNames({"AMAZON Fire TV Remote"});
    auto* view =
        Add(R"({"template": "UI/ScrollView", "overrides": {"Viewport/Content": {"children": [
        {"name": "A", "UIRect": {"size": 300}, "Button": {}},
        {"name": "B", "UIRect": {"size": 200}, "Button": {"interactable": false}},
        {"name": "C", "UIRect": {"size": 200}, "Button": {}}]}}})")
            ->Get<ScrollView>();
    Press(Key::UpArrow);
    EXPECT_EQ(Selected(), "A");
    Press(Key::DownArrow);
    // B is not interactable, so Down passes over it to C. The second gives the list time to follow
    // to its lower end, where the position is 0.
    RunFor(1);
    EXPECT_EQ(Selected(), "C");
    EXPECT_LT(view->NormalizedPosition().y, 0.05f);
}

TEST_F(InputTest, ARemoteStepsRowByRowUnderAWideButton) {
    Input::SetJoystickNames({"Android TV Remote"});
    Add(R"({"children": [
        {"name": "Top", "UIRect": {"at": [0, 150], "size": [600, 80]}, "Button": {}},
        {"name": "Left", "UIRect": {"at": [-150, 50], "size": [280, 80]}, "Button": {}},
        {"name": "Right", "UIRect": {"at": [150, 50], "size": [280, 80]}, "Button": {}},
        {"name": "Bottom", "UIRect": {"at": [0, -50], "size": [600, 80]}, "Button": {}}]})");
    Press(Key::UpArrow);
    EXPECT_EQ(Selected(), "Top");
    // Bottom lies straight below Top, while Left and Right are 150 to the side, yet the row in
    // between has to come first. Where both are equally near, as from Top or Bottom, Left is
    // taken.
    for (const auto& [key, selected] : {std::pair(Key::DownArrow, "Left"),
                                        {Key::RightArrow, "Right"},
                                        {Key::DownArrow, "Bottom"},
                                        {Key::UpArrow, "Left"}}) {
        Press(key);
        EXPECT_EQ(Selected(), selected);
    }
}

TEST_F(InputTest, TheKeysStartOnTheMainButtonWhereNothingIsSelected) {
    int plays = 0;
    int asks = 0;
    SceneObject* page = Add(R"({"children": [
        {"name": "Ask", "template": "UI/Button", "UIRect": {"at": [0, -150]}},
        {"name": "Play", "template": "UI/MainButton"}]})");
    const auto playing = page->Find("Play")->Get<Button>()->onClick.Subscribe([&] { ++plays; });
    const auto asking = page->Find("Ask")->Get<Button>()->onClick.Subscribe([&] { ++asks; });
    // Return presses the main button, on either of the keyboard's two keys for it.
    for (const Key key : {Key::Return, Key::KeypadEnter}) {
        // Without this the second key could press what the first one left selected, and the
        // default would not be tested.
        EventSystem::Current()->SetSelected(nullptr);
        Press(key);
    }
    EXPECT_EQ(plays, 2);
    // The first arrow only shows where the keys are; the next ones move from there.
    EventSystem::Current()->SetSelected(nullptr);
    Press(Key::DownArrow);
    EXPECT_EQ(Selected(), "Play");
    Press(Key::DownArrow);
    EXPECT_EQ(Selected(), "Ask");
    Press(Key::Return);
    EXPECT_EQ(asks, 1);
    // A selection on a page that has gone counts as none.
    page->Find("Ask")->SetActive(false);
    Press(Key::UpArrow);
    EXPECT_EQ(Selected(), "Play");
}

TEST_F(InputTest, AHeldKeyMovesASliderFasterTheLongerItIsHeld) {
    auto* slider = Add(R"({"template": "UI/Slider", "Slider": {"max": 60, "wholeNumbers": true}})")
                       ->Get<Slider>();
    EventSystem::Current()->SetSelected(slider->Object());
    Press(Key::RightArrow);
    EXPECT_EQ(slider->Value(), 1);
    // Two seconds at one step a move would come to 17.
    Input::Feed(KeyEvent{Key::RightArrow, true});
    RunFor(2);
    Input::Feed(KeyEvent{Key::RightArrow, false});
    Frames();
    EXPECT_GT(slider->Value(), 25);
    // Let go, it starts slowly again.
    const float before = slider->Value();
    Press(Key::LeftArrow);
    EXPECT_EQ(slider->Value(), before - 1);
}

TEST_F(InputTest, APadScrollsAndEntersTheHiddenSequence) {
    Input::SetJoystickNames({"Pad"});
    auto* view =
        Add(R"({"UIRect": {}, "MarlokScrollRect": {"content": "Content", "movement": "Clamped"},
        "children": [{"name": "Content", "UIRect": {"anchor": "Top", "size": 1100}}]})")
            ->Get<ScrollView>();
    Lean(PadAxis::LeftY, 1, 10);
    // The content is 1100 high in a view of the default 100, which leaves 1000 to scroll: ten
    // frames at full lean move it by 175, down from 1 at the top.
    EXPECT_NEAR(view->NormalizedPosition().y, 1 - 0.175f, 0.001f);
    Lean(PadAxis::LeftY, 0);

    Gamepad::bListenForMarlokSecretCode = true;
    int heard = 0;
    const auto listening = Gamepad::OnMarlokSecretCodeCode.Subscribe([&] { ++heard; });
    // The two literals join into one run. Its first three steps begin like the eight after them
    // but differ at the third, and the sequence must still be heard, once.
    for (const char step : std::string_view("ldu"
                                            "ldruurdl")) {
        const PadAxis axis = step == 'l' || step == 'r' ? PadAxis::DPadX : PadAxis::DPadY;
        Lean(axis, step == 'l' || step == 'u' ? -1 : 1, 2);
        // Centring between steps keeps the two u in a row apart; without it they would be one long
        // lean.
        Lean(axis, 0, 2);
    }
    EXPECT_EQ(heard, 1);
}

class VirtualPadTest : public InputTest {
public:
    void Tap(SDL_GameControllerButton button) { pad.Tap(button); }

    VirtualPad pad;
};

TEST_F(VirtualPadTest, APadAloneWorksAMenuAndHandsBackToTheMouse) {
    SceneObject* page = Add(R"({"children": [
        {"name": "Play", "template": "UI/MainButton"},
        {"name": "Ask", "template": "UI/Button", "UIRect": {"at": [500, 0]}, "Button": {"onClick": "../Dialog:Show"}},
        {"template": "UI/Dialog"}]})");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Selected(), "Play");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Selected(), "Ask");
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Selected(), "Option0");
    // Four steps over three options stop at the last one; wrapping round would end on Option1.
    for (int i = 0; i < 4; ++i) Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Selected(), "Option2");
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(PopupDialog::AnInstanceIsActive());
    EXPECT_EQ(Selected(), "Ask");

    Click(page->Find("Ask"));
    EXPECT_TRUE(PopupDialog::AnInstanceIsActive());
    EXPECT_FALSE(Gamepad::UsingGamepad());
    // The mouse has taken over, so opening the dialog selects no option, unlike the press of A
    // above.
    EXPECT_EQ(Selected(), "");

    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_TRUE(Gamepad::UsingGamepad());
    pad.Unplug();
    Frames();
    EXPECT_FALSE(Gamepad::UsingGamepad());
}

}  // namespace
}  // namespace kerfu
