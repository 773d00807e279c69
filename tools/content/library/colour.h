#pragma once

#include <string>
#include <vector>

#include "library/numbers.h"

namespace kerfu::content {

/// An sRGB colour with straight alpha. Wherever one is wanted, a palette name ("gold") will do.
struct Colour {
    Colour() = default;
    explicit Colour(glm::vec4 rgba) : rgba(rgba) {}
    /// A palette name or "#rrggbb". The palette is read in main(), so not for global constants.
    Colour(const char* name);

    /// Towards a cool shadow, by 0 to 1.
    Colour Darker(float amount) const;
    /// Towards white, by 0 to 1.
    Colour Lighter(float amount) const;
    Colour WithAlpha(float alpha) const;

    glm::vec4 rgba{1};
};

Colour Mix(Colour from, Colour to, float t);

struct ColourStop {
    float at = 0;
    Colour colour;
};

/// Stops in rising order, such as {{0, "bark"}, {2, "grass"}}.
using Gradient = std::vector<ColourStop>;

Colour Sample(const Gradient& gradient, float at);

void LoadPalette(const std::string& file);

}  // namespace kerfu::content
