/*
 * Turns the prize wheel with drags and compares the balance and the prize with what the wheel
 * shows. WheelTest begins with a saved purse and the wheel ready to be pulled; a fast pull
 * launches it and is charged, a slow one is not. The tests based on CaveTest need neither purse
 * nor pull.
 */
#include "core/data/glider_data_set.h"
#include "core/quality/quality_manager.h"
#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "screens/frontend/wheel/prize_wheel_screen.h"
#include "support/cave_test.h"

namespace kerfu {
namespace {

// Enough for the longest test without any win: twelve spins cost 2400.
constexpr int PURSE = 5000;
constexpr int SPIN_COST = 200;

class WheelTest : public CaveTest {
protected:
    WheelTest() {
        GameData::AddPresentCoins(PURSE);
        // Saved before the game is entered, so that the purse is on record for the test that
        // restarts.
        GameData::Save();
        Enter();
        wheel = Scenes::FindAll<PrizeWheel>().at(0);
        Click("PrizeWheelButton");
        StepUp();
    }

    // Needed again after every spin, before the wheel can be pulled once more; the wait lets the
    // change of view finish.
    static void StepUp() {
        Click("Main/Spin");
        RunFor(1);
    }

    /// Pulls the left side upward, across the angle at which a turn wraps round.
    void Pull(int frames) const {
        const Vec2 hub(
            Camera::Main()->WorldToScreenPoint(wheel->Object()->Require("Wheel")->Position()));
        // The frame count sets the speed, as the way is 240 pixels each time: 48 a frame over 5
        // frames, under 3 a frame over 90.
        Drag(hub + Vec2(-150, -120), hub + Vec2(-150, 120), frames);
    }

    /// The artwork that points most nearly at the arm.
    std::string PrizeUnderArm() const {
        SceneObject& disc = *wheel->Object()->Require("Wheel");
        const Vec3 toArm = wheel->Object()->Require("Arm")->Position() - disc.Position();
        const auto displays = disc.Require("Canvas/Wheel")->Children();
        // Compares each artwork's upward direction with the direction to the arm. The lengths are
        // the same for all of them, so the greatest dot product belongs to the smallest angle.
        return (*std::ranges::max_element(displays, {},
                                          [&](const SceneObject* display) {
                                              return glm::dot(display->Rotation() * UP, toArm);
                                          }))
            ->Name();
    }

    Handle<PrizeWheel> wheel;
};

TEST_F(WheelTest, AFlickCostsOnceAndPaysThePrizeUnderTheArm) {
    std::optional<PrizeWheel::Prize> won;
    const auto listener =
        PrizeWheel::onSpinResult.Subscribe([&](const auto& prize) { won = prize; });
    std::set<PrizeWheel::Prize::Type> kinds;
    for (int spin = 0; spin < 12; ++spin) {
        const int before = GameData::GetTotalCoinCount();
        won.reset();
        // Five to eight frames, so that the launches differ in speed and the wheel can stop in
        // different places.
        Pull(5 + spin % 4);
        // A second pull while the wheel is already paid for must not be charged again.
        Pull(5);
        ASSERT_TRUE(RunUntil([&] { return won.has_value(); }));
        EXPECT_THAT(PrizeUnderArm(), testing::StartsWith(won->Name()));
        kinds.insert(won->type);

        const bool isCoins = won->type == PrizeWheel::Prize::Type::Coins;
        // Other prizes open a popup, which has to be closed before the wheel can be reached again.
        if (!isCoins) Click("PrizePopup/Panel/Close");
        RunFor(3);
        // From 5000, a win of 300 coins must leave 5100, and any other prize 4800.
        EXPECT_EQ(GameData::GetTotalCoinCount(), before - SPIN_COST + (isCoins ? won->value : 0));
        StepUp();
    }
    EXPECT_GT(kinds.size(), 1u);
}

TEST_F(WheelTest, ASlowReleaseOrAMerePressCostsNothing) {
    Pull(90);
    // Taken after the slow pull, which may itself have moved the wheel; from here on it must not
    // drift at all.
    const Quat released = wheel->Object()->Require("Wheel")->Rotation();
    Pull(0);
    RunFor(2);
    EXPECT_FALSE(wheel->IsLaunched());
    EXPECT_EQ(wheel->Object()->Require("Wheel")->Rotation(), released);
    EXPECT_EQ(GameData::GetTotalCoinCount(), PURSE);
}

TEST_F(WheelTest, APaidSpinCannotBeLeftAndIsRefundedOnQuitting) {
    Pull(5);
    Press(Key::Escape);
    Frames(10);
    EXPECT_FALSE(Shows("Main/Spin"));
    EXPECT_EQ(GameData::GetTotalCoinCount(), PURSE - SPIN_COST);
    // Comes while the spin is still unpaid, so the 200 coins have to return.
    Restart();
    EXPECT_EQ(GameData::GetTotalCoinCount(), PURSE);
}

TEST_F(CaveTest, TheWheelDrawsTheLastLockedGliderAndNoneFromAnEmptyTier) {
    const GliderData& last = GliderDataSet::Instance().GetGlider("glider.kite");
    // With a single glider left locked, the draw has one possible result, whatever the random
    // numbers are.
    for (const GliderData& glider : GliderDataSet::Instance().data) {
        if (&glider != &last) GameData::SetGliderUnlocked(glider.index);
    }
    EXPECT_EQ(PrizeWheelScreen::DrawGlider(0), &last);
    EXPECT_EQ(PrizeWheelScreen::DrawGlider(2), nullptr);
}

TEST_F(CaveTest, TheWheelsFrameRateHoldsWhenTheQualityFalls) {
    Enter();
    ASSERT_EQ(Time::TargetFrameRate(), 60);
    // Set directly, without slowing the game down; the two frames give the manager time to act on
    // it.
    QualityManager::instance->level = QualityManager::Level::Poor;
    Frames(2);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace kerfu
