/*
 * Turns palette names and hex text into colours and blends them, singly or along a gradient.
 * LoadPalette fills one table for the whole program, which the Colour constructor consults before
 * it tries the text as hex, so the table must be loaded before names are used.
 */
#include "library/colour.h"

#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kerfu::content {
namespace {

constexpr Vec3 SHADOW{0.08f, 0.04f, 0.16f};

// The transparent comparison lets find() take a plain C string without building a std::string.
std::map<std::string, glm::vec4, std::less<>> palette;

glm::vec4 ParseHex(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // The parse must stop exactly at the end: "#12345g" has the right length but stops at the g,
    // and is refused.
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw std::runtime_error("unknown colour \"" + std::string(text) + "\"");
    }
    // "#ff8000" gives 255, 128 and 0, so about (1, 0.5, 0), with full alpha.
    return glm::vec4(value >> 16, (value >> 8) & 255, value & 255, 255) / 255.0f;
}

}  // namespace

Colour::Colour(const char* name) {
    const auto found = palette.find(name);
    rgba = found != palette.end() ? found->second : ParseHex(name);
}

Colour Colour::Darker(float amount) const {
    return Mix(*this, Colour(glm::vec4(SHADOW, rgba.a)), amount);
}

Colour Colour::Lighter(float amount) const {
    return Mix(*this, Colour(glm::vec4(1, 1, 1, rgba.a)), amount);
}

Colour Colour::WithAlpha(float alpha) const {
    return Colour(glm::vec4(Vec3(rgba), alpha));
}

Colour Mix(Colour from, Colour to, float t) {
    return Colour(glm::mix(from.rgba, to.rgba, glm::clamp(t, 0.0f, 1.0f)));
}

// Needs at least one stop. Positions outside the stops take the nearest end's colour, and two
// inner stops at the same position make a hard step.
Colour Sample(const Gradient& gradient, float at) {
    if (at <= gradient.front().at) return gradient.front().colour;
    for (size_t i = 1; i < gradient.size(); ++i) {
        const ColourStop &from = gradient[i - 1], &to = gradient[i];
        if (at < to.at) return Mix(from.colour, to.colour, Ramp(from.at, to.at, at));
    }
    return gradient.back().colour;
}

void LoadPalette(const std::string& file) {
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot be read");
        const auto colours = nlohmann::json::parse(stream, nullptr, true, /*ignore_comments=*/true);
        for (const auto& entry : colours.items()) {
            // A name that is already in the palette is replaced.
            palette[entry.key()] = ParseHex(entry.value().get<std::string>());
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

}  // namespace kerfu::content
