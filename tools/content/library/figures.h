#pragma once

#include <functional>

#include "library/outlines.h"

namespace kerfu::content {

/// A flat figure as a signed distance: negative inside. Figures combine with | (either),
/// & (both) and - (without), and are drawn with `Image::Draw`.
struct Figure {
    Figure Moved(Vec2 offset) const;
    /// Anticlockwise.
    Figure Turned(float degrees) const;
    Figure Scaled(float factor) const;
    /// Fatter and rounder; thinner when negative.
    Figure Grown(float amount) const;
    /// Only a line along the edge.
    Figure Edge(float width) const;
    /// With its mirror image across x = 0.
    Figure Mirrored() const;
    /// `count` copies around the origin.
    Figure Radial(int count) const;

    std::function<float(Vec2)> distance;
};

Figure Disc(float radius);
Figure RoundedRectangle(Vec2 size, float cornerRadius = 0);
/// A line through the points, with round ends and joints.
Figure Stroke(Outline points, float width);
Figure Filled(Outline outline);

Figure operator|(Figure a, Figure b);
Figure operator&(Figure a, Figure b);
Figure operator-(Figure a, Figure b);
/// Joins two figures like drops of water, over a distance of about `reach`.
Figure Melt(Figure a, Figure b, float reach);

}  // namespace kerfu::content
