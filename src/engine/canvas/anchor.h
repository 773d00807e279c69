#pragma once

#include "engine/math/rect.h"

namespace kerfu {

/// A place in a rectangle: a point of a three-by-three grid, or a band that stretches with it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    FillBottom,
    FillRow,
    FillTop,
    FillLeft,
    FillColumn,
    FillRight,
    Fill,
};

/// The anchor in fractions of the rectangle.
inline Rect AnchorSpan(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    const float step = static_cast<float>(column) / 2;
    if (anchor == Anchor::Fill) return {0, 0, 1, 1};
    if (anchor >= Anchor::FillLeft) return {step, 0, 0, 1};
    if (anchor >= Anchor::FillBottom) return {0, step, 1, 0};
    return {step, static_cast<float>(row) / 2, 0, 0};
}

}  // namespace kerfu
