/*
 * Works out the light that falls on a surface from its normal, as ambient light in three colours
 * plus up to two directional lights. The setters fill in the fields, and the two Calc...Lighting
 * methods only read them, so a bake sets everything up first. Light directions point towards the
 * light. Setting a single light leaves the second one unchanged.
 */
#include "world/bake/light_bake_params.h"

#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace kerfu {
namespace {

// Alpha passes through unconverted.
Color Converted(Color color, float (*convert)(float)) {
    return {convert(color.r), convert(color.g), convert(color.b), color.a};
}

float Facing(const Vec3& normal, const Vec3& toLight) {
    // A surface turned away from the light gets zero, not a negative amount that would darken it.
    return std::max(glm::dot(normal, toLight), 0.0f);
}

}  // namespace

void LightBakeParams::UseCurrentAmbient() {
    const RenderSettings& scene = RenderSettings::Current();
    ambientTop = Converted(scene.ambientSkyColor, GammaToLinear);
    ambientMid = Converted(scene.ambientEquatorColor, GammaToLinear);
    ambientBot = Converted(scene.ambientGroundColor, GammaToLinear);
}

void LightBakeParams::Set(const Light& light) {
    Set(-light.Object()->Forward(), light.color * light.intensity);
}

void LightBakeParams::Set(std::span<Light* const> lights) {
    if (!lights.empty()) Set(*lights[0]);
    // Lights after the second are ignored, so the caller's order decides which ones count.
    if (lights.size() < 2) return;
    lightDir1 = -lights[1]->Object()->Forward();
    lightColor1 = lights[1]->color * lights[1]->intensity;
}

void LightBakeParams::Set(const Vec3& direction, Color color) {
    lightDir = direction;
    lightColor = color;
}

Color LightBakeParams::CalcLighting(const Vec3& normal) const {
    const float tilt = std::abs(normal.y);
    // For a unit normal with y = 0.6 this is 60% top and 40% middle colour; at y = -1 it is all
    // bottom colour.
    const Color ambient = ambientMid * (1 - tilt) + (normal.y > 0 ? ambientTop : ambientBot) * tilt;
    // The ambient is blended in linear space and converted to gamma before the lights are added.
    return Converted(ambient, LinearToGamma) + lightColor * Facing(normal, lightDir) +
           lightColor1 * Facing(normal, lightDir1);
}

// Runs from cool through the plain colour to warm: 0.25 is halfway between cool and the colour,
// 0.5 is the colour itself and 0.75 is halfway to warm.
Color LightBakeParams::CalculateGooch(float value, Color color, Color warm, Color cool) {
    if (value < 0) return cool;
    return value < 0.5f ? LerpUnclamped(cool, color, 2 * value)
                        : LerpUnclamped(color, warm, 2 * value - 1);
}

// The ambient part maps the normal's y from -1..1 to 0..1, so a floor takes the warm top colour, a
// wall the middle one and a ceiling the cool bottom one. A face turned away from a light still
// receives that light's cool tone, since a facing of 0 gives cool and not black.
Color LightBakeParams::CalcGoochLighting(Color color, const Vec3& normal) const {
    const Color warm = color * goochWarm;
    const Color cool = color * goochCool;
    return CalculateGooch((normal.y + 1) * 0.5f, color * ambientMid, warm * ambientTop,
                          cool * ambientBot) +
           lightColor * CalculateGooch(Facing(normal, lightDir), color, warm, cool) +
           lightColor1 * CalculateGooch(Facing(normal, lightDir1), color, warm, cool);
}

}  // namespace kerfu
