/*
 * Converts colours between hex text, hue-saturation-value, bytes and linear light. The functions
 * keep no state, and text that is no colour comes back as nullopt.
 */
#include "engine/math/color.h"

#include "engine/base/bytes.h"

namespace kerfu {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    // A failed parse becomes an empty list, so the length check below rejects it too.
    auto bytes = kerfu::FromHex(text.substr(1)).value_or(Bytes());
    if (bytes.size() == 3) bytes.push_back(255);
    if (bytes.size() != 4) return std::nullopt;
    return ToColor({bytes[0], bytes[1], bytes[2], bytes[3]});
}

Color Color::FromHsv(const Vec3& hsv) {
    const auto channel = [&](float offset) {
        // The channels share one curve, shifted round the hue circle. At hue 0 red's sector is 5,
        // and min(5, -1) clamps to 0, which leaves red full; green (3) and blue (1) clamp to 1 and
        // lose the whole saturation.
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Grey and black have no hue; leaving here also avoids dividing by zero.
    if (range <= 0 || value <= 0) return {0, 0, value};
    float sector = 4 + (r - g) / range;
    if (value == r) {
        sector = (g - b) / range;
    } else if (value == g) {
        sector = 2 + (b - r) / range;
    }
    return {Repeat(sector / 6, 1), range / value, value};
}

Color32 ToColor32(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

float GammaToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float channel) {
    if (channel <= 0.0031308f) return std::max(channel, 0.0f) * 12.92f;
    return 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

}  // namespace kerfu
