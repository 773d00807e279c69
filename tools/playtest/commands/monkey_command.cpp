/*
 * Plays at random for the number of seconds that a script gives. Each turn picks one whim from a
 * weighted list, makes sure that the game is not paused and rests for a moment. Time is counted by
 * a listener as frames end, so the frames inside a gesture use it up just as the rests do.
 */
#include "engine/application.h"
#include "engine/canvas/controls/control.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/window/screen.h"
#include "playtest/command.h"
#include "playtest/gestures.h"

namespace kerfu::playtest {
namespace {

// Escape stands here twice, so it is pressed in two of eight cases.
constexpr std::array KEYS = {Key::Escape,  Key::Escape,    Key::Return,     Key::Space,
                             Key::UpArrow, Key::LeftArrow, Key::RightArrow, Key::DownArrow};
/// Apart from the fingers that steer.
constexpr int FIRST_FINGER = 8;
/// Seconds.
constexpr float LONGEST_GESTURE = 0.8f;
constexpr float LONGEST_REST = 0.4f;

Vec2 Anywhere() {
    return Screen::Size() * Vec2{Random::Value(), Random::Value()};
}

void ClickAControl(Session& session) {
    const std::vector<Control*> controls = PressableControls();
    const int count = static_cast<int>(controls.size());
    // With no control to press the tap goes anywhere, which also avoids a choice from an empty
    // range.
    Tap(session, count > 0 ? controls[Random::Range(0, count)]->ScreenCenter() : Anywhere());
}

void DragAnywhere(Session& session) {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    Drag(session, from, to, Random::Range(0.0f, LONGEST_GESTURE));
}

void HoldFingers(Session& session) {
    // The upper bound is exclusive, as the index choices in this file need it to be, so this makes
    // one or two fingers.
    std::vector<Vec2> points(Random::Range(1, 3));
    std::ranges::generate(points, Anywhere);
    for (const bool down : {true, false}) {
        // Counting starts afresh in both passes, so each finger is lifted under the number it was
        // put down with: 8, then 9.
        int finger = FIRST_FINGER;
        for (const Vec2& point : points) Input::Feed(FingerEvent{finger++, point, down});
        session.Frame();
        // Only the press is held; the release gets the single frame above.
        if (down) session.Wait(Random::Range(0.0f, LONGEST_GESTURE));
    }
}

void PressAKey(Session& session) {
    PressKey(session, KEYS[Random::Range(0, static_cast<int>(KEYS.size()))]);
}

void LeaveAndReturn(Session& session) {
    // Both calls come before the next frame, which therefore runs unpaused.
    Application::SetPaused(true);
    Application::SetPaused(false);
    session.Frame();
}

const Command MONKEY("monkey", [](Session& session, const Arguments& arguments) {
    // Listed as often as they should come.
    constexpr std::array WHIMS = {ClickAControl, ClickAControl, ClickAControl, ClickAControl,
                                  ClickAControl, ClickAControl, DragAnywhere,  DragAnywhere,
                                  HoldFingers,   HoldFingers,   PressAKey,     LeaveAndReturn};
    float secondsLeft = arguments.Number(0);
    // The listener refers to secondsLeft, so its subscription is kept in a local that ends with
    // the command.
    const Subscription clock =
        session.onFrameEnded.Subscribe([&] { secondsLeft -= Session::FRAME_SECONDS; });
    // Checked only between turns: a gesture begun with 0.1 seconds left is still finished, and its
    // rest follows.
    while (secondsLeft > 0) {
        // Six of the twelve entries are clicks, so about half of the turns click a control.
        WHIMS[Random::Range(0, static_cast<int>(WHIMS.size()))](session);
        Application::SetPaused(false);
        session.Wait(Random::Range(0.0f, LONGEST_REST));
    }
});

}  // namespace
}  // namespace kerfu::playtest
