#include <cstdlib>
#include <thread>

#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/render/colour_blocks.h"
#include "engine/render/cube_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/window/window.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

/// A colour that the sky's colour blocks hold exactly.
constexpr Color32 SKY{90, 162, 247};

/// The engine's parts together, from a scene file to the pixels.
class ShowcaseTest : public GameTest {
public:
    static void Load() {
        Scenes::Load("UITest/Showcase");
        RunFor(1);
        auto cube = std::make_shared<CubeTexture>(1);
        Texture face(1, 1);
        face.SetPixel(0, 0, SKY);
        cube->faces.fill(ToColourBlocks(face));
        RenderSettings::Current().skybox = std::make_shared<Material>("Custom/Skybox");
        RenderSettings::Current().skybox->textures["_Tex"].cube = cube;
    }

    /// Runs xdotool, then lets the window take in what it did.
    static void Act(const std::string& action) {
        ASSERT_EQ(std::system(("xdotool " + action).c_str()), 0);
        for (int frame = 0; frame < 60; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Devices::Poll();
            Frames();
        }
    }

    static std::shared_ptr<Texture> Picture() {
        EXPECT_TRUE(Engine::Draw());
        return Graphics::ReadScreen();
    }

    /// Takes each part away in turn, and sees the picture change.
    static void ExpectEveryPartToShow() {
        const auto whole = Picture();
        EXPECT_EQ(whole->GetPixel(5, 715), SKY);
        for (const char* path : {"Coin", "Canvas/Button", "Button/Text"}) {
            SceneObject* part = Scenes::Find(path);
            part->SetActive(false);
            EXPECT_FALSE(Picture()->pixels == whole->pixels) << path;
            part->SetActive(true);
        }
        EXPECT_TRUE(Picture()->pixels == whole->pixels);
        RenderQuality::Current().shadows = RenderQuality::Shadows::None;
        const auto unshadowed = Picture();
        EXPECT_FALSE(unshadowed->pixels == whole->pixels);
        SceneObject* sparks = Scenes::Find("Sparks");
        sparks->SetActive(false);
        EXPECT_FALSE(Picture()->pixels == unshadowed->pixels);
        sparks->SetActive(true);
    }
};

TEST_F(ShowcaseTest, DrawsOffScreen) {
    Load();
    ExpectEveryPartToShow();
}

// It moves the real pointer, so it runs only where CI asks for it, on a display of its own.
TEST_F(ShowcaseTest, DISABLED_DrawsInAWindowAndTakesARealClick) {
    Window::Open("Showcase", 1280, 720);
    RenderQuality::Current().antiAliasing = 2;  // Resolving depends on the window's format.
    Devices::Open();
    Load();
    ExpectEveryPartToShow();
    Window::Present();

    // The click must come after the window has taken in its focus, or it only counts as focusing.
    for (const char* action :
         {"search --sync --onlyvisible --name Showcase mousemove --window %1 640 636", "click 1"}) {
        EXPECT_TRUE(Scenes::Find("Sparks"));
        Act(action);
    }
    EXPECT_FALSE(Scenes::Find("Sparks"));

    for (const bool full : {true, false}) {
        Act("key alt+Return");
        EXPECT_EQ(Window::IsFullScreen(), full);
    }
}

}  // namespace
}  // namespace kerfu
