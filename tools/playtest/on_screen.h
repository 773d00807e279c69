#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace kerfu {
class Control;
class Label;
class SceneObject;
}  // namespace kerfu

namespace kerfu::playtest {

// What a player's eyes see of the interface.

/// In screen pixels from the bottom left.
Vec2 ScreenCenter(const SceneObject& object);

/// The visible objects whose path ends so, covered or not.
std::vector<SceneObject*> ShownAtPath(const std::string& path);
/// The visible, uncovered object whose path ends so; null when there is none.
SceneObject* FindClickable(const std::string& path);
std::vector<Control*> PressableControls();
std::vector<Label*> VisibleLabels();

}  // namespace kerfu::playtest
