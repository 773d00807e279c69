// The doll's map of the mountain, pinned up in the glider corner: a board, and two sheets that the
// game paints with the pictures of Game/Map, each named after its sheet.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

constexpr float SHEET_WIDTH = 1.3f;
constexpr float SHEET_HEIGHT = 1.0f;
/// The summit's sheet is as much wider than high as its mesh below.
constexpr float SUMMIT_ASPECT = 1.3f;

/// Old paper: stained, darker towards its edge, and inked in faded colours.
Colour Paper(Vec2 p) {
    const float stain = Noise({p.x * 3, p.y * 3, 0}, 4, 3);
    const float edge = Ramp(0.75f, 1.05f, std::max(std::abs(p.x), std::abs(p.y)));
    return Mix(Mix("cream", "sand", 0.25f + 0.35f * stain), "clay", 0.55f * edge);
}

Colour Ink(const char* colour) {
    return Mix(colour, "sand", 0.3f);
}

/// The sheet's outline on an image `aspect` times as wide as high.
Figure PaperEdge(float aspect = 1) {
    return RoundedRectangle({2 * aspect - 0.06f, 1.94f}, 0.05f);
}

/// A cross that marks where the eggs lie.
Figure Cross(Vec2 at, float size) {
    return Stroke({at - Vec2(size), at + Vec2(size)}, size * 0.45f) |
           Stroke({at + Vec2(-size, size), at + Vec2(size, -size)}, size * 0.45f);
}

/// The island from above, with the way down from the crater to the shore.
Image Island() {
    const Figure land = Filled({{0.05f, 0.78f},
                                {0.45f, 0.62f},
                                {0.72f, 0.2f},
                                {0.6f, -0.35f},
                                {0.2f, -0.72f},
                                {-0.3f, -0.66f},
                                {-0.7f, -0.3f},
                                {-0.74f, 0.22f},
                                {-0.42f, 0.6f}})
                            .Grown(0.04f);
    const Figure slope = Disc(0.36f).Moved({-0.02f, 0.08f});
    const Figure trail = Stroke({{-0.02f, 0.08f},
                                 {0.16f, -0.04f},
                                 {0.02f, -0.2f},
                                 {0.22f, -0.34f},
                                 {0.08f, -0.5f},
                                 {0.26f, -0.66f}},
                                0.035f);
    const Figure waves = Stroke({{-0.9f, -0.8f}, {-0.82f, -0.74f}, {-0.74f, -0.8f}}, 0.02f) |
                         Stroke({{0.7f, 0.75f}, {0.78f, 0.81f}, {0.86f, 0.75f}}, 0.02f) |
                         Stroke({{0.72f, -0.7f}, {0.8f, -0.64f}, {0.88f, -0.7f}}, 0.02f);
    const Figure rose = Filled(StarOutline(0.13f, 0.04f, 4)).Moved({-0.78f, 0.76f});
    return Image(384, 384)
        .Draw(PaperEdge(), Paper)
        .Draw(RoundedRectangle({1.7f, 1.7f}, 0.04f), Ink("ocean").WithAlpha(0.5f))
        .Draw(waves, Ink("cream"))
        .Draw(land, Ink("sand"))
        .Draw(land.Grown(-0.1f), Ink("grass"))
        .Draw(slope, Ink("plum"))
        .Draw(Disc(0.1f).Moved({-0.02f, 0.08f}), Ink("lava"))
        .Draw(trail, Ink("ember"))
        .Draw(Cross({0.3f, -0.7f}, 0.06f) | Cross({-0.5f, 0.28f}, 0.05f), Ink("lava"))
        .Draw(rose, Ink("ink"))
        .Draw(PaperEdge().Edge(0.02f), Ink("bark"));
}

/// The mountain from the side: the summit, the cave, and the track down to the sea.
Image Summit() {
    const Figure mountain = Filled({{-1, -0.62f},
                                    {-0.55f, -0.2f},
                                    {-0.12f, 0.52f},
                                    {0.1f, 0.48f},
                                    {0.32f, 0.12f},
                                    {0.75f, -0.32f},
                                    {1, -0.62f}});
    const Figure smoke =
        Melt(Disc(0.08f).Moved({0, 0.66f}), Disc(0.13f).Moved({0.14f, 0.84f}), 0.1f);
    const Figure track = Stroke({{-0.05f, 0.44f},
                                 {0.2f, 0.18f},
                                 {0.05f, -0.02f},
                                 {0.42f, -0.22f},
                                 {0.3f, -0.4f},
                                 {0.8f, -0.56f}},
                                0.03f);
    const Figure cave = Disc(0.07f).Moved({-0.38f, -0.26f});
    return Image(384, static_cast<int>(384 / SUMMIT_ASPECT))
        .Draw(PaperEdge(SUMMIT_ASPECT), Paper)
        .Draw(RoundedRectangle({2.2f, 0.5f}).Moved({0, -0.86f}), Ink("ocean").WithAlpha(0.5f))
        .Draw(mountain, Ink("plum"))
        .Draw(mountain - mountain.Moved({0, -0.14f}), Ink("cream"))
        .Draw(smoke, Ink("stone"))
        .Draw(track, Ink("lava"))
        .Draw(cave, Ink("ink"))
        .Draw(Cross({0.62f, -0.5f}, 0.05f), Ink("lava"))
        .Draw(PaperEdge(SUMMIT_ASPECT).Edge(0.02f), Ink("bark"));
}

/// A sheet of paper, slightly curled, facing +z, with its picture across it.
Mesh Sheet(float width, float height, float curl) {
    return Surface(6, 2,
                   [=](float u, float v) {
                       const float x = (u - 0.5f) * width;
                       return Vec3(x, (v - 0.5f) * height,
                                   curl * (1 - 4 * x * x / (width * width)));
                   })
        .Flip()
        // Seen from in front, +x is on the left.
        .MapTexture([=](Vec3 at) { return Vec2(0.5f - at.x / width, 0.5f - at.y / height); })
        .Paint("white");
}

Model Board() {
    const Mesh board =
        Extrude(RectangleOutline({2.5f, 1.5f}, 0.12f), 0.1f, 0.03f).Paint("bark").Speckle(0.15f);
    Mesh pins;
    for (const Vec3 at : {Vec3(-1.12f, 0.45f, 0.1f), Vec3(-0.08f, 0.45f, 0.1f),
                          Vec3(0.22f, 0.4f, 0.1f), Vec3(1.08f, 0.4f, 0.1f)}) {
        pins += Sphere(0.04f, 6, 4).Paint("lava").Move(at);
    }
    return Model()
        .Add("Board", board + pins)
        .Add("Island", Sheet(SHEET_WIDTH * 0.85f, SHEET_HEIGHT * 1.1f, 0.03f))
        .Add("Summit", Sheet(SHEET_WIDTH * 0.85f, SHEET_HEIGHT * 0.85f, 0.03f));
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Game/Map/Island", Island);
    book.Add("Game/Map/Summit", Summit);
    book.Add("Models/Cave/MapBoard", Board);
});

}  // namespace
}  // namespace kerfu::content
