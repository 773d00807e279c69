/*
 * Picks one of five graphics levels, applies its settings and lowers it when measured frame rates
 * are poor. Each frame runs UpdateFPS, Process and Refresh in that order: a finished sample is
 * judged by Process in the same frame, and Refresh applies a changed level and saves it. The saved
 * level carries over to the next launch through LoadLastLevel.
 */
#include "core/quality/quality_manager.h"

#include <fmt/core.h>

#include "core/global.h"
#include "core/util/marlok_string.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

using Level = QualityManager::Level;
using Shadows = RenderQuality::Shadows;
using Resolution = RenderQuality::ShadowResolution;

constexpr const char* PREFERENCE = "QUALITY";
constexpr float SAMPLE_SECONDS = 5;
// So that one pause or load does not decide a sample.
constexpr float LONGEST_SAMPLED_FRAME = 0.2f;

struct LevelSettings {
    float lodBias;
    int antiAliasing;
    Shadows shadows;
    Resolution shadowResolution;
    int frameRate;
    float stepsPerSecond;
    /// A sample below this drops the level.
    int lowestFrameRate;
    /// The scene's size on the screen's, on each side; the interface is drawn at the screen's.
    float sceneScale;
};

// Row order follows Level, since SettingsOf uses the level as index and throws for Invalid. The 0
// in the first row's lowestFrameRate keeps Poor from stepping below the table.
constexpr std::array<LevelSettings, 5> LEVELS = {{
    {0.1f, 0, Shadows::None, Resolution::Low, 30, 30, 0, 0.5f},
    {0.3f, 0, Shadows::Hard, Resolution::Low, 30, 30, 19, 0.5f},
    {0.7f, 0, Shadows::Hard, Resolution::Medium, 60, 30, 39, 1},
    {0.9f, 0, Shadows::Hard, Resolution::High, 60, 60, 39, 1},
    {1.0f, 2, Shadows::Soft, Resolution::High, 60, 60, 49, 1},
}};

const LevelSettings& SettingsOf(Level level) {
    return LEVELS.at(static_cast<size_t>(level));
}

Level Stepped(Level level, int steps) {
    return static_cast<Level>(static_cast<int>(level) + steps);
}

}  // namespace

KERFU_COMPONENT(QualityManager);

void QualityManager::Create() {
    // Global must exist by now, as the manager lives on its object.
    instance = Global::instance->Object()->Add<QualityManager>();
    instance->Init();
}

void QualityManager::Init() {
    LoadLastLevel();
    ResetFPS();
    Process();
    Refresh();
}

void QualityManager::OnUpdate() {
    UpdateFPS();
    Process();
    Refresh();
}

void QualityManager::ResetFPS() {
    fpsSampledFrames = 0;
    fpsSampledTime = 0;
    averageFramerate = 0;
}

void QualityManager::LoadLastLevel() {
    const auto pieces = MarlokString::Split(Preferences::GetString(PREFERENCE), '$');
    const bool isOfThisVersion =
        pieces.size() > 1 && pieces[0] == Settings::GetString("app.version");
    const auto stored = isOfThisVersion ? ParseEnum<Level>(pieces[1]) : std::nullopt;
    // A stored "Medium" from the same version starts at High. Ultra is not raised, because the
    // next value is Invalid.
    level = stored && *stored < Level::Ultra ? Stepped(*stored, 1) : Level::Ultra;
}

void QualityManager::SaveLastLevel() const {
    Preferences::SetString(
        PREFERENCE, fmt::format("{0}${1}", Settings::GetString("app.version"), EnumName(level)));
}

void QualityManager::UpdateFPS() {
    if (!processFramerate) {
        ResetFPS();
    } else if (fpsSampledTime < SAMPLE_SECONDS) {
        // A frame of 3 seconds adds only 0.2 to the sampled time.
        fpsSampledTime += std::min(Time::UnscaledDelta(), LONGEST_SAMPLED_FRAME);
        ++fpsSampledFrames;
    } else {
        lastAverageFramerate = TruncateToInt(static_cast<float>(fpsSampledFrames) / fpsSampledTime);
        ResetFPS();
        // Set after ResetFPS, which clears it, so that Process sees it with no frames sampled. On
        // the next frame the sample count is no longer 0, and the same average is not judged
        // twice.
        averageFramerate = lastAverageFramerate;
        onRefreshFPS.Raise();
    }
}

void QualityManager::Process() {
    if (Global::LowMemoryDevice()) {
        level = Level::Poor;
    } else if (fpsSampledFrames == 0 && averageFramerate >= 1 && level <= Level::Ultra &&
               averageFramerate < SettingsOf(level).lowestFrameRate) {
        // At High an average of 38 steps down to Medium, while 39 stays. The reset lets the new
        // level be judged by its own frames.
        level = Stepped(level, -1);
        ResetFPS();
    }
}

void QualityManager::Refresh() {
    // The last processed level starts as Invalid, so the first call applies a level.
    if (level == levelLastProcessed) return;
    const LevelSettings& settings = SettingsOf(level);
    RenderQuality& quality = RenderQuality::Current();
    quality.lodBias = settings.lodBias;
    quality.antiAliasing = settings.antiAliasing;
    quality.shadows = settings.shadows;
    quality.shadowResolution = settings.shadowResolution;
    quality.sceneScale = settings.sceneScale;
    Time::SetTargetFrameRate(settings.frameRate);
    Time::SetFixedStep(1 / settings.stepsPerSecond);
    onRefresh.Raise();
    levelLastProcessed = level;
    SaveLastLevel();
}

}  // namespace kerfu
