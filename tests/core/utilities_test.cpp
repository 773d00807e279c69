/*
 * Checks range and shake arithmetic, child and bounds queries, quality levels with their overlay,
 * and haptic feedback. The shake test rebuilds its expected values from the same noise function.
 * The quality tests set preferences or device memory before StartServices, because the starting
 * level depends on them, and run frames after changing the level. The haptics test installs
 * FocusBridge, which plays the Android activity and its focused view.
 */
#include <fmt/core.h>

#include "core/android/marlok_haptic.h"
#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/quality/quality_debugger.h"
#include "core/quality/quality_manager.h"
#include "core/util/marlok_extensions.h"
#include "core/util/marlok_math.h"
#include "engine/base/preferences.h"
#include "engine/canvas/label.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "platform/desktop/desktop_bridge.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using Level = QualityManager::Level;
using testing::ElementsAre;

class UtilitiesTest : public GameTest {
protected:
    static void StartServices() {
        GameManager::LoadGameData();
        BraskenGlobal::Create();
    }
};

TEST(MarlokMath, RangesRunOnAndShakesFollowTheirNoise) {
    EXPECT_EQ(MarlokMath::NormalizeRangeValues(15, 10, 20, 0, 1), 0.5f);
    EXPECT_EQ(MarlokMath::NormalizeRangeValues(30, 10, 20, 0, 1), 2);
    EXPECT_EQ(MarlokMath::NormalizeRangeValues(5, 10, 20, 100, 0), 150);

    // One octave without bursts is the noise itself, a little off centre on each axis.
    const float n = 3 / (1 - 0.5f) / 10;
    const Vec2 plain = MarlokMath::NoiseGen::Shake2D(2, 0.5f, 1, 0.5f, 2, 0.25f, 0, 3);
    EXPECT_NEAR(plain.x, (PerlinNoise(n, 0.5f) * 2 - 0.9296f) * 2, 1e-5f);
    EXPECT_NEAR(plain.y, (PerlinNoise(0.5f, n) * 2 - 0.931f) * 2, 1e-5f);

    // A burst contrast scales the whole offset by the burst noise raised to it.
    const float b = 3 / (1 - 0.25f);
    // The burst noise is read at b = 3 / 0.75 = 4. The call for plain passes a contrast of 0, and
    // a number raised to 0 is 1, which is why it shows no bursts.
    const Vec2 burst = MarlokMath::NoiseGen::Shake2D(2, 0.5f, 1, 0.5f, 2, 0.25f, 3, 3);
    EXPECT_NEAR(burst.x, plain.x * std::pow(PerlinNoise(b, b), 3.0f), 1e-5f);

    // Further octaves are weighed by the persistence and run at the lacunarity's frequencies.
    const float n2 = 3 / (1 - 0.5f * 0.2f) / 10;
    // The same centring as for plain.x, written another way: 2 * 0.0352 - 1 is -0.9296.
    const float second = (PerlinNoise(n2, 0.5f) + 0.0352f) * 2 - 1;
    const Vec2 layered = MarlokMath::NoiseGen::Shake2D(2, 0.5f, 2, 0.25f, 0.2f, 0.25f, 0, 3);
    // Halving plain.x takes the amplitude of 2 back out, the weights 1 and 0.25 add up to 1.25,
    // and the amplitude is applied again at the end.
    EXPECT_NEAR(layered.x, (plain.x / 2 + second * 0.25f) / 1.25f * 2, 1e-5f);
}

TEST_F(UtilitiesTest, ChildrenAndDrawnBoundsLeaveOutWhatIsSwitchedOffOrParticles) {
    SceneObject* root = Spawn(R"({"children": [
        {"name": "On", "children": [{"name": "Off", "active": false}]},
        {"name": "Hidden", "active": false},
        {"name": "Sparks", "ParticleSystem": {}}]})");
    const auto names = [](const std::vector<SceneObject*>& objects) {
        std::vector<std::string> found;
        for (const SceneObject* object : objects) found.push_back(object->Name());
        return found;
    };
    EXPECT_THAT(names(MarlokExtensions::GetChildren(root, false)), ElementsAre("On", "Sparks"));
    EXPECT_THAT(names(MarlokExtensions::GetChildren(root, true)),
                ElementsAre("On", "Hidden", "Sparks"));

    // With nothing to measure yet, the answer has to be a zero box, not an inverted or infinite
    // one.
    const Bounds none = MarlokExtensions::GetRendererBounds(root);
    EXPECT_EQ(none.min, Vec3(0));
    EXPECT_EQ(none.max, Vec3(0));

    auto box = std::make_shared<Mesh>();
    box->positions = {{-1, -1, -1}, {1, 1, 1}, {1, -1, 1}};
    box->subMeshes = {{0, 1, 2}};
    box->Changed();
    for (const char* holder : {"On", "On/Off", "Hidden", "Sparks"}) {
        root->Require(holder)->Add<MeshRenderer>()->mesh = box;
    }
    root->Require("On")->SetPosition({10, 0, 0});
    root->Require("On/Off")->SetPosition({50, 0, 0});
    root->Require("Sparks")->SetPosition({-50, 0, 0});
    // On's box of -1 to 1 around x = 10 gives 9 to 11. Counting any of the others would show:
    // Hidden would pull the minimum to -1, Sparks to -51, and Off would push the maximum to 51.
    const Bounds drawn = MarlokExtensions::GetRendererBounds(root);
    EXPECT_EQ(drawn.min, Vec3(9, -1, -1));
    EXPECT_EQ(drawn.max, Vec3(11, 1, 1));
}

TEST_F(UtilitiesTest, AFirstStartIsUltraAndTheOverlayShowsTheLastSample) {
    StartServices();
    QualityManager& quality = *QualityManager::instance;
    EXPECT_EQ(quality.level, Level::Ultra);
    EXPECT_EQ(Preferences::GetString("QUALITY"), Settings::GetString("app.version") + "$Ultra");

    quality.level = Level::High;
    quality.processFramerate = true;
    QualityDebugger::Activate();
    // 300 frames last a little over five seconds, and 57.5 is reported as 57 because the fraction
    // is dropped.
    Frames(300, 1 / 57.5f);
    EXPECT_EQ(quality.level, Level::High) << "57 is above High's threshold";
    EXPECT_EQ(quality.GetLastFrameRate(), 57);
    const QualityDebugger* overlay = QualityDebugger::instance;
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->Object()->IsActive());
    EXPECT_EQ(overlay->Object()->Require<Label>("Text")->Text(), "Graphics = High\nFPS = 57");

    QualityDebugger::DeActivate();
    EXPECT_FALSE(overlay->Object()->IsActive());
}

TEST_F(UtilitiesTest, TheLowLevelsDrawTheSceneAtHalfTheScreensSize) {
    StartServices();
    // Down a step at a time, as a run lets it fall, and back up, as the next start may.
    for (const auto& [level, scale] : {std::pair(Level::High, 1.0f),
                                       {Level::Medium, 1.0f},
                                       {Level::Low, 0.5f},
                                       {Level::Poor, 0.5f},
                                       {Level::Ultra, 1.0f}}) {
        // Written straight to the field, so a frame has to run before the render scale follows.
        QualityManager::instance->level = level;
        Frames(1);
        EXPECT_EQ(RenderQuality::Current().sceneScale, scale) << static_cast<int>(level);
    }
}

TEST_F(UtilitiesTest, ALowMemoryDeviceIsPoorFromTheStartWhateverWasStored) {
    Preferences::SetString("QUALITY", Settings::GetString("app.version") + "$High");
    // Set before the start, this outweighs the stored High, and Poor is written back in its place.
    device.memorySize = 512;
    StartServices();
    EXPECT_EQ(QualityManager::instance->level, Level::Poor);
    EXPECT_THAT(Preferences::GetString("QUALITY"), testing::EndsWith("$Poor"));
}

/// The desktop's bridge, with a focus that comes and goes and a count of the activity's lookups.
class FocusBridge : public DesktopBridge {
public:
    BridgeHandle CurrentActivity() override {
        ++lookups;
        const auto view = std::make_shared<BridgeObject>(
            [this](std::string_view method, const BridgeArguments& arguments) {
                if (method == "performHapticFeedback")
                    feedback.push_back(std::get<int>(arguments[0]));
                return BridgeValue(true);
            });
        return std::make_shared<BridgeObject>(
            [this, view](std::string_view method, const BridgeArguments&) {
                // Throws on any other method, so that an unexpected call to the activity does not
                // pass unnoticed.
                if (method != "getCurrentFocus") throw std::logic_error(std::string(method));
                // The focus is read at each call, so the test can change it after the activity has
                // been handed out. An empty handle means that no view has the focus.
                return BridgeValue(focused ? view : BridgeHandle());
            });
    }

    int lookups = 0;
    bool focused = false;
    std::vector<int> feedback;
};

TEST_F(UtilitiesTest, HapticsNeedAFocusedViewAndTheActivityIsLookedUpOnce) {
    FocusBridge& bridge = AndroidBridge::Install<FocusBridge>();
    MarlokHaptic::Short();
    MarlokHaptic::Long();
    EXPECT_TRUE(bridge.feedback.empty());

    bridge.focused = true;
    MarlokHaptic::Short();
    MarlokHaptic::Long();
    EXPECT_THAT(bridge.feedback, ElementsAre(1, 0));
    // One lookup serves all four calls: the activity is kept, while its focus is asked for afresh.
    EXPECT_EQ(bridge.lookups, 1);
}

}  // namespace
}  // namespace kerfu
