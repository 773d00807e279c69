/*
 * Chooses the program's one current theme on first use and gives its fog, ambient and Gooch values
 * to the scene. Current and CurrentIndex go through EnsureInit, which tries the preference and
 * then a random choice. Both end in SetTheme, the one place that writes the current pointer and
 * index. The Apply methods take their values through Blend, which mixes in the alternate theme.
 */
#include "world/theme/theme_info.h"

#include "engine/base/preferences.h"
#include "engine/math/random.h"
#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"
#include "world/theme/theme_info_set.h"

namespace kerfu {
namespace {

constexpr const char* PREFERENCE = "ThemeIndex";

// Points at an entry that ThemeInfoSet owns; null until SetTheme has accepted an index, which is
// how EnsureInit knows that it still has to choose.
const ThemeInfo* current = nullptr;
int currentIndex = 0;

}  // namespace

void ThemeInfo::Declare(Fields<ThemeInfo>& type) {
    type.Field("name", &ThemeInfo::name)
        .Field("alternateTheme", &ThemeInfo::alternateTheme)
        .Field("stateFlags", &ThemeInfo::stateFlags)
        .Field("fogColor", &ThemeInfo::fogColor)
        .Field("fogStart", &ThemeInfo::fogStart)
        .Field("fogEnd", &ThemeInfo::fogEnd)
        .Field("ambientSkyColor", &ThemeInfo::ambientSkyColor)
        .Field("ambientEquatorColor", &ThemeInfo::ambientEquatorColor)
        .Field("ambientGroundColor", &ThemeInfo::ambientGroundColor)
        .Field("overrideLighting", &ThemeInfo::overrideLighting)
        .Field("lightRotation", &ThemeInfo::lightRotation)
        .Field("lightColor", &ThemeInfo::lightColor)
        .Field("lightIntensity", &ThemeInfo::lightIntensity)
        .Field("goochWarmColor", &ThemeInfo::goochWarmColor)
        .Field("goochCoolColor", &ThemeInfo::goochCoolColor);
}

std::shared_ptr<ThemeInfo> ThemeInfo::LoadResource(const std::string& path) {
    auto theme = LoadRecord<ThemeInfo>(path);
    // "Themes/Park" gives "Park". Without a slash, rfind's npos plus 1 wraps to 0 and the whole
    // path is the name.
    if (theme) theme->name = path.substr(path.rfind('/') + 1);
    return theme;
}

const ThemeInfo& ThemeInfo::Current() {
    EnsureInit();
    if (!current) throw ResourceError("the theme set has no theme to choose");
    return *current;
}

int ThemeInfo::CurrentIndex() {
    EnsureInit();
    return currentIndex;
}

void ThemeInfo::EnsureInit() {
    if (!current) SetTheme(GetThemePreference());
    // Reached when the preference lies outside the set, since SetTheme then leaves `current` null.
    if (!current) SetRandomTheme();
}

void ThemeInfo::SetTheme(int index) {
    const auto& themes = ThemeInfoSet::Instance().data;
    if (index < 0 || index >= std::ssize(themes)) return;
    // Called before the index and pointer change, and not for an index equal to currentIndex: that
    // starts at 0, so a first choice of theme 0 is not announced.
    if (OnThemeChanged && index != currentIndex) OnThemeChanged(index);
    currentIndex = index;
    current = themes[index].get();
}

void ThemeInfo::SetRandomTheme() {
    const int index = Random::Range(0, GetRandomThemeRange ? GetRandomThemeRange() : 1);
    SetTheme(OverrideThemeIndex ? OverrideThemeIndex(index) : index);
}

int ThemeInfo::GetThemePreference() {
    return themeOverride >= 0 ? themeOverride : Preferences::GetInt(PREFERENCE);
}

void ThemeInfo::SetThemePreference(int index) {
    Preferences::SetInt(PREFERENCE, index);
}

bool ThemeInfo::GetState(std::string_view stateName) const {
    return std::ranges::find(stateFlags, stateName) != stateFlags.end();
}

LightBakeParams::LightingModel ThemeInfo::LightingModel() {
    return ThemeInfoSet::Instance().lightingModel;
}

template <class Value>
Value ThemeInfo::Blend(Value ThemeInfo::*member, float m) const {
    if (!alternateTheme) return this->*member;
    const Value& other = (*alternateTheme).*member;
    // From 1 up, the alternate's value is taken exactly, with no rounding. Below that, a fogStart
    // of 75 against 175 gives 100 at an `m` of 0.25.
    return m >= 1 ? other : Lerp(this->*member, other, m);
}

void ThemeInfo::ApplyFogSettings(float m, float fogScaler) const {
    RenderSettings& scene = RenderSettings::Current();
    scene.fogColor = Blend(&ThemeInfo::fogColor, m);
    // Start and end are scaled alike after blending: 75 and 350 become 150 and 700 at a scaler of
    // 2.
    scene.fogStart = Blend(&ThemeInfo::fogStart, m) * fogScaler;
    scene.fogEnd = Blend(&ThemeInfo::fogEnd, m) * fogScaler;
}

void ThemeInfo::ApplyAmbientLightSettings(float m) const {
    RenderSettings& scene = RenderSettings::Current();
    scene.ambientSkyColor = Blend(&ThemeInfo::ambientSkyColor, m);
    scene.ambientEquatorColor = Blend(&ThemeInfo::ambientEquatorColor, m);
    scene.ambientGroundColor = Blend(&ThemeInfo::ambientGroundColor, m);
    // This puts the theme's own Gooch colours back whatever `m` is, so a blended ApplyGoochShading
    // has to come after this call.
    ApplyGoochShading(0);
}

void ThemeInfo::ApplyGoochShading(float m) const {
    if (LightingModel() != LightBakeParams::LightingModel::Gooch) return;
    ThemeInfoSet::Instance().ApplyGoochShading(Blend(&ThemeInfo::goochWarmColor, m),
                                               Blend(&ThemeInfo::goochCoolColor, m));
}

}  // namespace kerfu
