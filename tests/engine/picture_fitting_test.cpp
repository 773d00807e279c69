#include "engine/render/picture_fitting.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace kerfu::fitting {
namespace {

TEST(PictureFittingTest, APictureIsHeldAtTheSmallestHalvingThatHoldsItsLargestDrawnSize) {
    struct Case {
        glm::ivec2 size;
        Vec2 drawn;
        glm::ivec2 held;
    };
    for (const auto& [size, drawn, held] : {
             Case{{256, 256}, {40, 40}, {64, 64}},   // a coin: 48 with the margin
             {{256, 256}, {53, 53}, {64, 64}},       // 63.6 still fits 64
             {{256, 256}, {54, 54}, {128, 128}},     // 64.8 does not
             {{256, 256}, {102, 102}, {128, 128}},   // a meter's icon
             {{256, 256}, {256, 256}, {256, 256}},   // drawn at its size
             {{256, 256}, {700, 700}, {256, 256}},   // enlarged: never more than its own
             {{256, 256}, {0, 0}, {16, 16}},         // not yet drawn: the least side
             {{1024, 512}, {100, 430}, {128, 512}},  // each side for itself
             {{320, 320}, {40, 40}, {80, 80}},       // 40 would be too small
             {{300, 120}, {10, 10}, {75, 30}},       // an odd side is never halved
             {{8, 128}, {1280, 50}, {8, 64}},        // a gradient stretched across
             {{1, 1}, {500, 500}, {1, 1}},
         }) {
        EXPECT_EQ(HeldSize(size, drawn), held)
            << size.x << " x " << size.y << " drawn at " << drawn.x << " x " << drawn.y;
    }
}

TEST(PictureFittingTest, TheDrawnSizeIsThatOfTheWholePictureOnTheScreen) {
    // Quads of 40 x 40 units, their corners bottom left, top left, top right, bottom right.
    struct Case {
        const char* what;
        Rect uv;
        float turn;
        float pixelsAUnit;
        Vec2 drawn;
    };
    for (const auto& [what, uv, turn, pixelsAUnit, drawn] : {
             Case{"the whole picture", {0, 0, 1, 1}, 0, 1, {40, 40}},
             {"its left half", {0, 0, 0.5f, 1}, 0, 1, {80, 40}},
             {"its bottom quarter", {0, 0, 1, 0.25f}, 0, 1, {40, 160}},
             {"turned over", {1, 1, -1, -1}, 0, 1, {40, 40}},
             {"turned by 45 degrees", {0, 0, 1, 1}, 45, 1, {40, 40}},
             {"on a screen of twice the pixels", {0, 0, 1, 1}, 0, 2, {80, 80}},
             {"a single texel stretched", {0.5f, 0.5f, 0, 0}, 0, 1, {0, 0}},
         }) {
        std::vector<DrawVertex> vertices;
        const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (const Vec2& corner : corners) {
            vertices.push_back({.position = Vec3(corner * 40.0f, 0),
                                .uv0 = Vec4(uv.Min() + corner * uv.Size(), 0, 0)});
        }
        const std::vector<uint32_t> indices = {0, 1, 2, 2, 3, 0};
        const Mat4 toPixels = glm::scale(Mat4(1), Vec3(pixelsAUnit)) *
                              glm::rotate(Mat4(1), glm::radians(turn), Vec3(0, 0, 1));
        const Vec2 found = DrawnSize(vertices, indices, toPixels);
        EXPECT_NEAR(found.x, drawn.x, 0.01f) << what;
        EXPECT_NEAR(found.y, drawn.y, 0.01f) << what;
    }
    // Of several triangles, the one that draws the picture largest.
    const std::vector<DrawVertex> two = {
        {.position = {0, 0, 0}, .uv0 = {0, 0, 0, 0}},
        {.position = {10, 0, 0}, .uv0 = {1, 0, 0, 0}},
        {.position = {0, 10, 0}, .uv0 = {0, 1, 0, 0}},
        {.position = {0, 0, 0}, .uv0 = {0, 0, 0, 0}},
        {.position = {30, 0, 0}, .uv0 = {1, 0, 0, 0}},
        {.position = {0, 5, 0}, .uv0 = {0, 1, 0, 0}},
    };
    EXPECT_EQ(DrawnSize(two, std::vector<uint32_t>{0, 1, 2, 3, 4, 5}, Mat4(1)), Vec2(30, 10));
}

TEST(PictureFittingTest, HalvingWeighsColoursByAlphaSoThatEdgesDoNotDarken) {
    // Two rows of four: red, then a clear black, then two opaque blues; a white at half alpha
    // over a clear one above the blues.
    Texture picture(4, 2);
    picture.SetPixel(0, 0, {255, 0, 0, 255});
    picture.SetPixel(1, 0, {0, 0, 0, 0});
    picture.SetPixel(2, 0, {0, 0, 255, 255});
    picture.SetPixel(3, 0, {0, 0, 255, 255});
    picture.SetPixel(0, 1, {255, 0, 0, 255});
    picture.SetPixel(1, 1, {0, 0, 0, 0});
    picture.SetPixel(2, 1, {255, 255, 255, 128});
    picture.SetPixel(3, 1, {0, 0, 0, 0});

    const Texture across = picture.Halved(true, false);
    ASSERT_EQ(glm::ivec2(across.width, across.height), glm::ivec2(2, 2));
    EXPECT_EQ(across.GetPixel(0, 0), (Color32{255, 0, 0, 128})) << "red, half covered";
    EXPECT_EQ(across.GetPixel(1, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(across.GetPixel(1, 1), (Color32{255, 255, 255, 64}));

    const Texture both = picture.Halved();
    ASSERT_EQ(glm::ivec2(both.width, both.height), glm::ivec2(2, 1));
    EXPECT_EQ(both.GetPixel(0, 0), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(both.GetPixel(1, 0), (Color32{51, 51, 255, 160}));

    Texture clear(2, 2);
    for (int i = 0; i < 4; ++i) clear.SetPixel(i % 2, i / 2, {200, 100, 0, 0});
    EXPECT_EQ(clear.Halved().GetPixel(0, 0), (Color32{200, 100, 0, 0}))
        << "wholly clear pixels keep their own colour, which filtering blends into edges";

    Texture odd(3, 1);
    for (int x = 0; x < 3; ++x) odd.SetPixel(x, 0, {static_cast<uint8_t>(x * 100), 0, 0, 255});
    EXPECT_EQ(odd.Halved(true, false).width, 1);
    EXPECT_EQ(odd.Halved(true, false).GetPixel(0, 0), (Color32{50, 0, 0, 255}));
}

}  // namespace
}  // namespace kerfu::fitting
