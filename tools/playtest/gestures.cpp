#include "playtest/gestures.h"

#include "engine/input/input.h"

namespace kerfu::playtest {

// Both use the mouse, which the game also sees as a finger: some screens read one, some the other.

void Tap(Session& session, Vec2 point) {
    Drag(session, point, point, 0);
}

void Drag(Session& session, Vec2 from, Vec2 to, float seconds) {
    Input::Feed(MouseMoveEvent{from});
    Input::Feed(KeyEvent{Key::MouseLeft, true});
    session.Frame();
    const int frames = std::max(RoundToInt(seconds / Session::FRAME_SECONDS), from == to ? 0 : 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed(MouseMoveEvent{Lerp(from, to, static_cast<float>(frame) / frames)});
        session.Frame();
    }
    Input::Feed(KeyEvent{Key::MouseLeft, false});
    session.Frame();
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
