/*
 * Checks which game screen is active, how fades end and when popups report their results. The
 * fixture builds its own canvas with seven screens, a fader and a manager. Callbacks push into one
 * shared vector, whose contents show both the results and their order. Some checks come before any
 * frame runs, to pin down what happens within the call itself.
 */
#include "engine/audio/audio.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "support/ui_test.h"
#include "ui/screens/fader.h"
#include "ui/screens/game_screen_manager.h"
#include "ui/screens/popup_dialog.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {
namespace {

using testing::ElementsAre;
using Screen = GameScreenManager::Screen;

/// Goes back to the last screen, as the pause screen does.
struct ReturningScreen : UIScreen {
    void OnUpdate() override {
        if (BackPressed()) GameScreenManager::instance->GoToLast();
    }
};
KERFU_COMPONENT(ReturningScreen);

class ScreensTest : public UITest {
public:
    ScreensTest() {
        std::string screens;
        for (const char* name :
             {"Intro", "Game", "Splash", "Replay", "GameOver", "Pause", "Screenshot"}) {
            // Each entry ends in a comma, so an empty child has to close the list.
            screens += fmt::format(
                R"({{"name": "{}Screen", "template": "UI/Screen", "ReturningScreen": {{}}}},)",
                name);
        }
        canvas = Spawn(R"({"template": "UI/Canvas", "GameScreenManager": {}, "children": [
            {"name": "HudManager", "children": [)" +
                       screens + R"({}]}, {"template": "UI/Fader"}]})");
        manager = GameScreenManager::instance;
        RunFor(0.5f);
    }

    bool Shows(Screen screen) const {
        return manager->GetScreenInstance(screen)->Object()->IsActive();
    }
    PopupDialog* AddPopup() { return Add(R"({"template": "UI/Dialog"})")->Get<PopupDialog>(); }
    auto Record() {
        return [this](int result) { results.push_back(result); };
    }

    GameScreenManager* manager;
    std::vector<int> results;
};

TEST_F(ScreensTest, TheIntroIsLeftWhenTheRunStarts) {
    manager->GoToLast();
    EXPECT_TRUE(Shows(Screen::SplashScreen));
    manager->GoToScreen(Screen::IntroScreen);
    manager->ToggleScreen(Screen::SplashScreen, false);
    manager->GoToScreen(Screen::GameScreen);
    EXPECT_TRUE(Shows(Screen::GameScreen));
    EXPECT_FALSE(Shows(Screen::IntroScreen) || Shows(Screen::SplashScreen));
}

TEST_F(ScreensTest, OneEscapeDoesOneThing) {
    manager->GoToScreen(Screen::GameScreen);
    manager->GoToScreen(Screen::PauseScreen);
    AddPopup()->Show(Record());
    Press(Key::Escape);
    RunFor(0.3f);
    // Escape reports -1, which is no button's number. The same key press must not also reach the
    // pause screen, which asks BackPressed in its own update.
    EXPECT_THAT(results, ElementsAre(-1));
    EXPECT_TRUE(Shows(Screen::PauseScreen));
    Press(Key::Escape);
    EXPECT_TRUE(Shows(Screen::GameScreen));
}

TEST_F(ScreensTest, AFadeCompletesAtTimeScaleZeroInCappedSteps) {
    Time::SetScale(0);
    bool done = false;
    Fader::instance->FadeOut(0.25f, true, [&] { done = true; });
    // Uncapped, 0.25 s would be over after three frames of 0.1 s. Here the callback comes in the
    // eleventh, because a long frame counts for less than its length.
    Frames(8 + 3 - 1, 0.1f);
    EXPECT_FALSE(done);
    Frames(1, 0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_EQ(canvas->Find<Image>("Fader")->GetColor(), Color::Black());
}

TEST_F(ScreensTest, ANewFadeEndsTheOldOneAndASilentOneLeavesTheVolume) {
    Fader::instance->FadeIn(1, true, [this] { results.push_back(1); });
    Fader::instance->FadeOut(0, false, [this] { results.push_back(2); });
    // Starting a fade finishes the running one at once, callback included, while the new one waits
    // for a frame even with a length of 0.
    EXPECT_THAT(results, ElementsAre(1));
    RunFor(0.2f);
    Audio::SetMasterVolume(0.5f);
    Fader::instance->FadeIn(0.1f, false);
    RunFor(0.3f);
    EXPECT_THAT(results, ElementsAre(1, 2));
    EXPECT_EQ(Audio::MasterVolume(), 0.5f);
    EXPECT_FALSE(canvas->Find<Image>("Fader")->IsEnabled());
}

TEST_F(ScreensTest, APopupKeepsItsFirstResultAndCanReopenFromItsCallback) {
    PopupDialog* popup = AddPopup();
    popup->Show(Record());
    // A second Show on an open popup adds its callback and does not count the popup twice. On
    // closing both are called: the first records 1 and this one opens the popup again.
    popup->Show([&](int) { popup->Show(Record()); });
    EXPECT_EQ(PopupDialog::numberOfActivePopups, 1);
    popup->DismissWithResult(1);
    popup->Dismiss();
    RunFor(0.5f);
    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_EQ(PopupDialog::numberOfActivePopups, 1);

    popup->immediateResult = true;
    popup->DismissWithResult(2);
    // The result is here before a frame has run, and the closing that follows must not deliver it
    // again.
    EXPECT_THAT(results, ElementsAre(1, 2));
    RunFor(0.5f);
    EXPECT_THAT(results, ElementsAre(1, 2));
    EXPECT_FALSE(PopupDialog::AnInstanceIsActive());
}

TEST_F(ScreensTest, APopupHiddenFromOutsideIsUncountedAndReportsNothing) {
    PopupDialog* popup = AddPopup();
    popup->Show(Record());
    canvas->SetActive(false);
    EXPECT_EQ(PopupDialog::numberOfActivePopups, 0);
    canvas->SetActive(true);
    EXPECT_EQ(PopupDialog::numberOfActivePopups, 1);
    popup->Object()->SetActive(false);
    EXPECT_EQ(PopupDialog::numberOfActivePopups, 0);
    // The popup was hidden without a choice, so dismissing it now has nothing to report.
    popup->Dismiss();
    EXPECT_THAT(results, ElementsAre());
}

TEST_F(ScreensTest, AResultChosenJustBeforeTheScreenHidesIsStillDelivered) {
    PopupDialog* popup = AddPopup();
    popup->Show(Record());
    popup->DismissWithResult(1);
    canvas->SetActive(false);
    canvas->SetActive(true);
    // No frame has run since the choice, so hiding and showing the canvas must itself finish the
    // close; otherwise the result would be missing or the popup would be back.
    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_FALSE(popup->Object()->IsActive());
}

}  // namespace
}  // namespace kerfu
