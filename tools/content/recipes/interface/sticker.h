#pragma once

#include "library/cookbook.h"

namespace kerfu::content {

/// Lays a figure in an ink outline, lit from the upper left. `scale` sizes the line and the shade.
inline Image& Stick(Image& image, const Figure& figure, Colour colour, float scale = 1) {
    return image.Draw(figure.Grown(0.09f * scale), "ink")
        .Draw(figure, colour.Darker(0.22f))
        .Draw(figure & figure.Moved(Vec2(-0.06f, 0.11f) * scale), colour);
}

}  // namespace kerfu::content
