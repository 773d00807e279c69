#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/color.h"

namespace kerfu {

class Material;

/// The air and light of the current scene. A scene sets them with a SceneLighting component.
struct RenderSettings {
    static RenderSettings& Current();

    /// A colour that every shader declaring `name` receives; it outlasts the scene.
    static void SetGlobalColor(const std::string& name, Color color);
    static const std::map<std::string, Color, std::less<>>& GlobalColors();

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 75;
    float fogEnd = 350;
    Color ambientSkyColor{0.55f, 0.58f, 0.68f, 1};
    Color ambientEquatorColor{0.48f, 0.46f, 0.5f, 1};
    Color ambientGroundColor{0.36f, 0.31f, 0.3f, 1};
    /// Drawn behind everything by cameras that clear to the sky.
    std::shared_ptr<Material> skybox;
};

/// What the picture may cost.
struct RenderQuality {
    enum class Shadows { None, Hard, Soft };
    enum class ShadowResolution { Low, Medium, High };

    static RenderQuality& Current();

    /// Multiplies an object's height on screen before its level of detail is chosen.
    float lodBias = 1;
    /// Samples a pixel; 0 and 1 mean no smoothing.
    int antiAliasing = 0;
    Shadows shadows = Shadows::Soft;
    ShadowResolution shadowResolution = ShadowResolution::High;
    /// Objects farther than this from the camera cast no shadow.
    float shadowDistance = 40;
    /// What the cameras that draw on the screen see is drawn at this fraction of the screen's
    /// size on each side and enlarged to it; the interface over it is drawn at the screen's own.
    /// Below 1 only without smoothing.
    float sceneScale = 1;
};

}  // namespace kerfu
