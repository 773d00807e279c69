#pragma once

#include <vector>

#include "library/numbers.h"

namespace kerfu::content {

/// Points in a plane: the edge of a flat shape, or a profile to turn on the lathe.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

Outline CircleOutline(float radius, int sides = 12);
/// A part of a circle, both ends included, in degrees from +x towards +y.
Outline ArcOutline(float radius, float fromDegrees, float toDegrees, int steps = 6);
/// With one point straight up.
Outline StarOutline(float outerRadius, float innerRadius, int points = 5);
Outline RectangleOutline(Vec2 size, float cornerCut = 0);
/// A whole outline from its right half.
Outline Symmetric(Outline half);

/// The outline as a path in the plane at depth z.
Path AtDepth(const Outline& outline, float z = 0);
/// A smooth curve through the points, with `steps` pieces between each two.
Path Smooth(const Path& points, int steps = 3);

}  // namespace kerfu::content
