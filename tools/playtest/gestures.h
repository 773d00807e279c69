#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "playtest/session.h"

namespace kerfu {
class Control;
class SceneObject;
}  // namespace kerfu

namespace kerfu::playtest {

// What a player's hands do. Positions are screen pixels from the bottom left.

void Tap(Session& session, Vec2 point);
void Drag(Session& session, Vec2 from, Vec2 to, float seconds);
void PressKey(Session& session, Key key);

/// The visible, uncovered object whose path ends so; null when there is none.
SceneObject* FindClickable(const std::string& path);
/// Taps it, or fails.
void Click(Session& session, const std::string& path);
std::vector<Control*> PressableControls();

}  // namespace kerfu::playtest
