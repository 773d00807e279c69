#include <SDL.h>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/input/devices.h"
#include "engine/window/screen.h"
#include "platform/settings.h"
#include "playtest/on_screen.h"
#include "screens/frontend/home_screen.h"
#include "support/cave_test.h"
#include "ui/input/marlok_scroll_rect.h"

namespace kerfu {
namespace {

/// A finger on a touch screen, reaching the game through SDL's event queue as the window's
/// events do.
class TouchScreenTest : public CaveTest {
protected:
    static constexpr SDL_TouchID SCREEN = 7;
    static constexpr SDL_FingerID FINGER = 3;

    // SDL asks its video driver about a touch device that it does not know.
    TouchScreenTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Devices::Open();
        // The maker's games have store pages, so that its list shows them.
        Settings::Override(
            R"({"makerPages": {"yolk": "a", "kite": "b", "sock": "c", "tops": "d"}})");
        Enter();
    }
    ~TouchScreenTest() override {
        Devices::Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Pixels from the bottom left, as the game counts them.
    static void Send(Uint32 type, Vec2 point) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = SCREEN;
        event.tfinger.fingerId = FINGER;
        event.tfinger.x = point.x / Screen::Size().x;
        event.tfinger.y = 1 - point.y / Screen::Size().y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        Devices::Poll();
        Frames();
    }

    static Vec2 CentreOf(const std::string& path) {
        return playtest::ScreenCenter(*playtest::FindClickable(path));
    }

    /// Holds the finger on the point for a few frames before lifting it.
    static void Tap(Vec2 point) {
        Send(SDL_FINGERDOWN, point);
        for (int frame = 0; frame < 5; ++frame) Send(SDL_FINGERMOTION, point);
        Send(SDL_FINGERUP, point);
        RunFor(1);
    }
};

TEST_F(TouchScreenTest, AFingerPressesOnLiftingAndScrollsTheLists) {
    const Vec2 skill = CentreOf("ScreenTabs/Skill");
    Send(SDL_FINGERDOWN, skill);
    RunFor(0.5f);
    EXPECT_EQ(HomeScreen::instance->screenIndex, HomeScreen::Tab::Start);
    Send(SDL_FINGERUP, skill);
    RunFor(1);
    EXPECT_EQ(HomeScreen::instance->screenIndex, HomeScreen::Tab::Skill);

    Tap(CentreOf("ScreenTabs/Start"));
    Tap(CentreOf("ButtonRow/Settings"));
    Tap(CentreOf("ButtonGrid/MarlokButton"));
    ASSERT_TRUE(Shows("Scroll View/Viewport/Content/yolk"));
    SceneObject* games = playtest::ShownAtPath("Scroll View/Viewport/Content").at(0);
    // More than the list shows at once, which a pad or the keys move too.
    for (int more = 0; more < 3; ++more) Spawn(R"({"template": "Game/Cave/UI/OtherGame"})", games);
    Frames();
    auto* list = playtest::ShownAtPath("Scroll View").at(0)->Require<MarlokScrollRect>();
    const Vec2 start = CentreOf("Scroll View/Viewport/Content/yolk");
    Send(SDL_FINGERDOWN, start);
    for (int step = 1; step <= 10; ++step) Send(SDL_FINGERMOTION, start + Vec2(0, 6 * step));
    EXPECT_NEAR(list->NormalizedPosition().y, 1 - 60 / Screen::Size().y, 0.01f);
    Send(SDL_FINGERUP, start + Vec2(0, 72));
    EXPECT_GT(list->velocity.y, 100);
    RunFor(1);
    EXPECT_LT(list->NormalizedPosition().y, 1 - 72 / Screen::Size().y);
}

}  // namespace
}  // namespace kerfu
