#pragma once

#include <functional>
#include <vector>

#include "library/colour.h"
#include "library/figures.h"

namespace kerfu::content {

/// A picture painted in layers. Points are measured from its middle, +y up, with y from -1 to 1;
/// x has the same scale, so it runs further in a wide image.
class Image {
public:
    using Painter = std::function<Colour(Vec2)>;

    /// Starts transparent unless given a background.
    Image(int width, int height, Colour background = Colour().WithAlpha(0));

    /// Lays a colour over every pixel.
    Image& Paint(const Painter& painter);
    /// Lays a figure over the image, its edge blurred over `softness` (at least a pixel).
    Image& Draw(const Figure& figure, Colour colour, float softness = 0);
    Image& Draw(const Figure& figure, const Painter& painter, float softness = 0);

    /// Row 0 is the top.
    Colour& At(int x, int y) { return pixels[y * width + x]; }
    Colour At(int x, int y) const { return pixels[y * width + x]; }
    /// Lays a colour over one pixel.
    void Blend(int x, int y, Colour colour);

    int width, height;
    std::vector<Colour> pixels;
};

/// A white image that stays sharp at any size: alpha is 0.5 on the figure's edge, and 1 and 0 at
/// `spread` inside and outside it.
Image DistanceField(const Figure& figure, int width, int height, float spread = 0.125f);

}  // namespace kerfu::content
