#pragma once

#include <span>

#include "engine/math/color.h"

namespace kerfu {

class Light;

/// One lighting set-up for a bake: an ambient hemisphere and two suns.
struct LightBakeParams {
    enum class LightingModel { Standard, Gooch };

    /// Takes the scene's ambient colours.
    void UseCurrentAmbient();
    void Set(const Light& light);
    /// Takes the first two.
    void Set(std::span<Light* const> lights);
    void Set(const Vec3& direction, Color color);

    /// The Standard model's light, to multiply a colour by.
    Color CalcLighting(const Vec3& normal) const;
    /// From `cool` at 0 through `color` at 0.5 to `warm` at 1, and on beyond that.
    static Color CalculateGooch(float value, Color color, Color warm, Color cool);
    /// The Gooch model's lit colour.
    Color CalcGoochLighting(Color color, const Vec3& normal) const;

    // In linear space.
    Color ambientTop = Color::Clear();
    Color ambientMid = Color::Clear();
    Color ambientBot = Color::Clear();
    Color lightColor = Color::Clear();
    Color lightColor1 = Color::Clear();
    // Towards the lights.
    Vec3 lightDir{0};
    Vec3 lightDir1{0};
    Color goochWarm = Color::White();
    Color goochCool = Color::Black();
    LightingModel lightingModel = LightingModel::Standard;
};

}  // namespace kerfu
