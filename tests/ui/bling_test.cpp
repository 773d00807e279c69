/*
 * Tests the icons that fly to a counter when something is earned: ItemBlinger, which moves pooled
 * scene objects, and UIBlinger, which draws a burst as one mesh. The fixture notes the value of
 * each landing and counts completions, and the tests compare both after enough time has passed for
 * the icons to arrive.
 */
#include "engine/assets/resources.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "support/ui_test.h"
#include "ui/bling/item_blinger.h"
#include "ui/bling/ui_blinger.h"

namespace kerfu {
namespace {

class BlingTest : public UITest {
public:
    BlingTest() {
        blinger = Add(R"({"template": "UI/CoinBlinger"})")->Get<ItemBlinger>();
        blinger->targetXForm = Add(R"({"UIRect": {"anchor": "TopRight"}})");
        blinger->Listen(blinger->onItemIncrement, [this](int value) { landed.push_back(value); });
        Frames();
    }

    void Bling(int amount) {
        blinger->SpawnBling({}, amount, [this] { ++completions; });
    }

    ItemBlinger* blinger;
    std::vector<int> landed;
    int completions = 0;
};

TEST_F(BlingTest, EveryIconLandsOnTheCounterAlsoWhilePaused) {
    Time::SetScale(0);
    // 120 arrives as 50 icons of 2, so the landings add up to 100 and not to the amount. Zero
    // sends no icon, yet must still complete once.
    for (const auto& [amount, icons, worth] : {std::tuple(30, 30, 1), {120, 50, 2}, {0, 0, 0}}) {
        landed.clear();
        completions = 0;
        Bling(amount);
        RunFor(3);
        EXPECT_EQ(landed, std::vector(icons, worth));
        EXPECT_EQ(completions, 1);
    }
    EXPECT_THAT(blinger->Object()->Child(1)->Position(), IsAt(1280, 720));
}

TEST_F(BlingTest, ARewardChimesOnceHoweverManyIconsLand) {
    SceneObject* audio = Add(R"({"template": "Audio/Effects"})");
    const auto award = Resources::Require<SoundClip>("Sounds/AwardSmall");
    for (const int amount : {2, 12}) {
        // Clears the clips of the round before, whose chime would otherwise be counted again.
        for (SoundSource* source : audio->GetAllInChildren<SoundSource>()) source->clip = nullptr;
        Bling(amount);
        RunFor(3);
        EXPECT_EQ(
            std::ranges::count_if(audio->GetAllInChildren<SoundSource>(),
                                  [&](const SoundSource* source) { return source->clip == award; }),
            1)
            << amount;
    }
}

TEST_F(BlingTest, CompletesWhenIconsAreTakenFromTheAir) {
    for (int i = 0; i < 3; ++i) Bling(50);
    // No frame has passed yet: the first two bursts complete because later ones take their icons.
    // Only the last still has icons to land.
    EXPECT_EQ(completions, 2);
    RunFor(3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(std::ssize(landed), blinger->poolSize);
}

TEST_F(BlingTest, TheMeshBlingerCompletesOncePerBurst) {
    UIBlinger::AddBlingType("coin", nullptr, {});
    // Start and end are the same point, so a direction divided by its length would be NaN. Five
    // icons make 20 vertices, four each.
    UIBlinger::Bling(5, "coin", {100, 100}, {100, 100}, [this] { ++completions; });
    auto* renderer = Scenes::FindFirst<UIBlingRenderer>();
    EXPECT_EQ(renderer->GetMesh().Count(), 20u);
    EXPECT_TRUE(std::isfinite(renderer->GetMesh().vertices[0].position.x));
    RunFor(2);
    EXPECT_EQ(completions, 1);
    UIBlinger::Bling(
        30, "coin", {}, {900, 600}, [this] { ++completions; },
        BlingParams{.maxEmissionDuration = 10 * FRAME_SECONDS});
    RunFor(2);
    // One completion from before and ten from this call, whose 30 icons are sent out over ten
    // frames.
    EXPECT_EQ(completions, 11);
}

}  // namespace
}  // namespace kerfu
