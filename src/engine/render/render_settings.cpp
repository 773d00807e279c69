/*
 * Keeps the scene's fog, ambient light and sky, the colours shared by shaders, and the quality
 * settings as state for the whole program. A SceneLighting component copies its values into the
 * current settings when it is created and puts the defaults back when it is destroyed. The shared
 * colours sit in a map of their own, which that reset does not touch.
 */
#include "engine/render/render_settings.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

std::map<std::string, Color, std::less<>> globalColors;

/// Gives its scene fog, ambient light and a sky, before anything else in the scene wakes.
class SceneLighting : public Component, public RenderSettings {
public:
    static void Declare(Fields<SceneLighting>& type) {
        type.Order(-2000)
            .Field("fog", &SceneLighting::fog)
            .Field("fogColor", &SceneLighting::fogColor)
            .Field("fogStart", &SceneLighting::fogStart)
            .Field("fogEnd", &SceneLighting::fogEnd)
            .Field("ambientSkyColor", &SceneLighting::ambientSkyColor)
            .Field("ambientEquatorColor", &SceneLighting::ambientEquatorColor)
            .Field("ambientGroundColor", &SceneLighting::ambientGroundColor)
            .Field("skybox", &SceneLighting::skybox);
    }

    // Copies just the RenderSettings part, so a field changed on the component afterwards does not
    // reach Current().
    void OnCreate() override { Current() = *this; }
    // Also lets go of the skybox material. Run after another scene's lighting was created, this
    // would wipe that one's values.
    void OnDestroy() override { Current() = {}; }
};

KERFU_COMPONENT(SceneLighting);

}  // namespace

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::SetGlobalColor(const std::string& name, Color color) {
    globalColors[name] = color;
}

const std::map<std::string, Color, std::less<>>& RenderSettings::GlobalColors() {
    return globalColors;
}

RenderQuality& RenderQuality::Current() {
    static RenderQuality quality;
    return quality;
}

}  // namespace kerfu
