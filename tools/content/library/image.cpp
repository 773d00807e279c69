/*
 * Paints pixels in layers: both forms of Draw end in Paint, which asks a painter for a colour at
 * each pixel's centre and hands it to Blend.
 */
#include "library/image.h"

#include <algorithm>

namespace kerfu::content {

Image::Image(int width, int height, Colour background)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), background) {}

void Image::Blend(int x, int y, Colour colour) {
    Colour& pixel = At(x, y);
    // Half alpha over half alpha gives 0.75, and the new colour then weighs 0.5 / 0.75, or two
    // thirds. If both are clear, the weight is 1, which avoids 0 / 0.
    const float alpha = Lerp(pixel.rgba.a, 1, colour.rgba.a);
    // Clear pixels take the colour too, or filtering would give the figure a fringe.
    pixel = Mix(pixel, colour, alpha > 0 ? colour.rgba.a / alpha : 1).WithAlpha(alpha);
}

Image& Image::Paint(const Painter& painter) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres in half-pixel steps: in a 4 by 2 image, pixel (0, 0) gives (-3, 1),
            // and dividing by the height makes it (-1.5, 0.5).
            const Vec2 point(2 * x + 1 - width, height - 2 * y - 1);
            Blend(x, y, painter(point / static_cast<float>(height)));
        }
    }
    return *this;
}

Image& Image::Draw(const Figure& figure, Colour colour, float softness) {
    return Draw(figure, Painter([&](Vec2) { return colour; }), softness);
}

Image& Image::Draw(const Figure& figure, const Painter& painter, float softness) {
    // A pixel is 2 / height wide, so the edge is blurred over at least 1.5 pixels, half on either
    // side.
    const float blur = std::max(softness, 3.0f / height) / 2;
    return Paint([&](Vec2 point) {
        const Colour colour = painter(point);
        return colour.WithAlpha(colour.rgba.a * SmoothRamp(blur, -blur, figure.distance(point)));
    });
}

Image DistanceField(const Figure& figure, int width, int height, float spread) {
    return Image(width, height).Paint([&](Vec2 point) {
        return Colour().WithAlpha(Ramp(spread, -spread, figure.distance(point)));
    });
}

}  // namespace kerfu::content
