#pragma once

#include <initializer_list>
#include <string>

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "playtest/on_screen.h"
#include "playtest/session.h"

namespace kerfu::playtest {

// What a player's hands do. Positions are screen pixels from the bottom left.

void Tap(Session& session, Vec2 point);
void Drag(Session& session, Vec2 from, Vec2 to, float seconds);
void PressKey(Session& session, Key key);

/// Taps what `FindClickable` finds, or fails.
void Click(Session& session, const std::string& path);
/// Clicks the first of `paths` that can be clicked now, without waiting; false when none can.
bool ClickFirstOf(Session& session, std::initializer_list<const char*> paths);

}  // namespace kerfu::playtest
