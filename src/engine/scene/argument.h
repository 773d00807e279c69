#pragma once

#include <string>
#include <variant>

#include "engine/base/handle.h"

namespace kerfu {

class SceneObject;

/// What a call by name can carry.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Handle<SceneObject>>;

}  // namespace kerfu
