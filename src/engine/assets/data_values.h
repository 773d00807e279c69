#pragma once

#include <string>

#include "engine/assets/data_node.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"

namespace kerfu {

// How plain values are written in resources. A type of your own joins in with an overload of
// `ReadValue` beside it.

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);

/// A list of numbers, or one number for all of them.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);

/// Euler angles.
void ReadValue(const DataNode& node, Quat& value);

/// [x, y, width, height].
void ReadValue(const DataNode& node, Rect& value);

/// A name from palette.json (or "white", "black", "clear"), "#rrggbb", "#rrggbbaa",
/// [colour, alpha], or a list of three or four channels.
void ReadValue(const DataNode& node, Color& value);
void ReadValue(const DataNode& node, Color32& value);

/// A number; "linear", "easeIn", "easeOut", "easeInOut" or "overshoot"; a list of [time, value]
/// points to pass smoothly; or a list of [time, value, inSlope, outSlope] keys.
void ReadValue(const DataNode& node, Curve& value);

/// One colour, or a list of [time, colour].
void ReadValue(const DataNode& node, Gradient& value);

/// A colour of palette.json. An unknown name is a `ResourceError`.
Color PaletteColor(std::string_view name);

}  // namespace kerfu
