#include "playtest/gestures.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/input/input.h"

namespace kerfu::playtest {
namespace {

/// Apart from the fingers that hold the screen's halves.
constexpr int TAPPING_FINGER = 30;

/// Down, or about to go down in the next frame.
std::set<int> heldFingers;

/// Whether the next frame sees a finger: one that is held, or one that lifts in it.
bool FingersInUse() {
    return !heldFingers.empty() || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        return touch.source == Touch::Source::Finger && touch.phase != Touch::Phase::Ended;
    });
}

}  // namespace

// Taps and drags use the mouse, which the game also sees as a finger: some screens read one, some
// the other. Once real fingers touch the screen, the interface follows only them, as it does on a
// phone, so a tap then takes a finger of its own, as a player's second finger would.

void Tap(Session& session, Vec2 point) {
    Drag(session, point, point, 0);
}

void Drag(Session& session, Vec2 from, Vec2 to, float seconds) {
    const bool withFinger = FingersInUse();
    const auto touch = [withFinger](Vec2 point, std::optional<bool> down) {
        if (withFinger) return Input::Feed(FingerEvent{TAPPING_FINGER, point, down.value_or(true)});
        Input::Feed(MouseMoveEvent{point});
        if (down) Input::Feed(KeyEvent{Key::MouseLeft, *down});
    };
    touch(from, true);
    session.Frame();
    const int frames = std::max(RoundToInt(seconds / Session::FRAME_SECONDS), from == to ? 0 : 1);
    for (int frame = 1; frame <= frames; ++frame) {
        touch(Lerp(from, to, static_cast<float>(frame) / frames), std::nullopt);
        session.Frame();
    }
    touch(to, false);
    session.Frame();
}

void HoldFinger(int finger, Vec2 point, bool down) {
    Input::Feed(FingerEvent{finger, point, down});
    if (down) {
        heldFingers.insert(finger);
    } else {
        heldFingers.erase(finger);
    }
}

void PressKey(Session& session, Key key) {
    for (const bool down : {true, false}) {
        Input::Feed(KeyEvent{key, down});
        session.Frame();
    }
}

bool ClickFirstOf(Session& session, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (!FindClickable(path)) continue;
        Click(session, path);
        return true;
    }
    return false;
}

}  // namespace kerfu::playtest
