#pragma once

#include <initializer_list>
#include <string>

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "playtest/on_screen.h"
#include "playtest/session.h"

namespace kerfu::playtest {

// What a player's hands do. Positions are screen pixels from the bottom left.

/// With the mouse, or with a finger of its own while other fingers touch the screen: the interface
/// then follows the fingers and ignores the mouse.
void Tap(Session& session, Vec2 point);
void Drag(Session& session, Vec2 from, Vec2 to, float seconds);
/// Puts a finger down, moves it there, or lifts it, from the next frame on.
void HoldFinger(int finger, Vec2 point, bool down);
void PressKey(Session& session, Key key);

/// Taps what `FindClickable` finds, or fails.
void Click(Session& session, const std::string& path);
/// Clicks the first of `paths` that can be clicked now, without waiting; false when none can.
bool ClickFirstOf(Session& session, std::initializer_list<const char*> paths);

}  // namespace kerfu::playtest
