#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "world/bake/light_bake_params.h"

namespace kerfu {

template <class T>
class Fields;

/// The dress of the whole track: which grammar states are on, the light that is baked in, the fog
/// and the sky. Its name also names its sky's folder and its bake cache's file.
class ThemeInfo {
public:
    static void Declare(Fields<ThemeInfo>& type);
    static std::shared_ptr<ThemeInfo> LoadResource(const std::string& path);

    /// The first use of either chooses the theme.
    static const ThemeInfo& Current();
    static int CurrentIndex();

    static void EnsureInit();
    /// An index outside the theme set changes nothing.
    static void SetTheme(int index);
    static void SetRandomTheme();
    static int GetThemePreference();
    static void SetThemePreference(int index);

    /// From 0 up, it stands in for the preference.
    static inline int themeOverride = -1;
    static inline std::function<void(int)> OnThemeChanged;
    /// How many themes a random choice picks from; one when not set.
    static inline std::function<int()> GetRandomThemeRange;
    static inline std::function<int(int)> OverrideThemeIndex;

    bool GetState(std::string_view stateName) const;
    static LightBakeParams::LightingModel LightingModel();

    // Each gives the scene this theme's values, blended towards the alternate theme's by `m`.
    void ApplyFogSettings(float m, float fogScaler) const;
    void ApplyAmbientLightSettings(float m) const;
    void ApplyGoochShading(float m) const;

    std::string name;
    /// Baked alongside this one, as a second set of colours.
    std::shared_ptr<ThemeInfo> alternateTheme;
    std::vector<std::string> stateFlags;
    Color fogColor{0.2784314f, 0.43529412f, 0.2509804f, 1};
    float fogStart = 75;
    float fogEnd = 350;
    Color ambientSkyColor = Color::Clear();
    Color ambientEquatorColor = Color::Clear();
    Color ambientGroundColor = Color::Clear();
    /// Bakes take the light below, not the scene's.
    bool overrideLighting = false;
    Vec3 lightRotation{-26.72953f, -63.81067f, 56.5094f};
    Color lightColor;
    float lightIntensity = 1.03f;
    Color goochWarmColor;
    Color goochCoolColor = Color::Black();

private:
    template <class Value>
    Value Blend(Value ThemeInfo::*member, float m) const;
};

}  // namespace kerfu
