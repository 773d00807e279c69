// White shapes that particle systems tint.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

constexpr int SIZE = 64;

Image Sprite(const Figure& figure, float softness = 0) {
    return Image(SIZE, SIZE).Draw(figure, Colour(), softness);
}

// Squaring the closeness gathers the light in the middle: halfway out it is 0.5, which leaves an
// alpha of 0.25. It reaches zero at 0.97, just inside the picture's edge, so no cut rim shows.
Image Glow() {
    return Image(SIZE, SIZE).Paint([](Vec2 p) {
        const float closeness = Ramp(0.97f, 0, glm::length(p));
        return Colour().WithAlpha(closeness * closeness);
    });
}

Image Cloud() {
    // The second ring of discs starts at a negative x, so its three copies fall between the three
    // of the first ring.
    const Figure cloud = Disc(0.55f) | Disc(0.42f).Moved({0.46f, 0}).Radial(3) |
                         Disc(0.34f).Moved({-0.5f, 0}).Radial(3);
    return Image(SIZE, SIZE)
        .Draw(
            cloud, [](Vec2 p) { return Colour().Darker(0.18f * Ramp(0.2f, -0.9f, p.y)); }, 0.1f);
}

Image Glint() {
    return Glow().Draw(Filled(StarOutline(0.95f, 0.17f, 4)), Colour());
}

Image Leaf() {
    // Each disc reaches 0.45 past the middle, so the overlap is a blade that ends about 0.83 above
    // and below it. The vein starts at -0.9 and so sticks out as a stalk.
    const Figure blade = Disc(1).Moved({0.55f, 0}) & Disc(1).Moved({-0.55f, 0});
    return Sprite(blade).Draw(Stroke({{0, -0.9f}, {0, 0.4f}}, 0.07f), Colour().Darker(0.25f));
}

Image Shard() {
    return Sprite(
               Filled({{0, 0.9f}, {0.75f, 0.2f}, {0.45f, -0.75f}, {-0.5f, -0.6f}, {-0.8f, 0.3f}}))
        .Draw(Filled({{0.75f, 0.2f}, {0.45f, -0.75f}, {-0.5f, -0.6f}, {0, 0}}),
              Colour().Darker(0.25f));
}

Image Streak() {
    return Image(SIZE, SIZE).Paint([](Vec2 p) {
        return Colour().WithAlpha(SmoothRamp(0.95f, 0, std::abs(p.x)) *
                                  SmoothRamp(0.95f, 0, std::abs(p.y)));
    });
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Images/Particles/Glow", Glow);
    book.Add("Images/Particles/Cloud", Cloud);
    book.Add("Images/Particles/Glint", Glint);
    book.Add("Images/Particles/Leaf", Leaf);
    book.Add("Images/Particles/Shard", Shard);
    book.Add("Images/Particles/Streak", Streak);
    book.Add("Images/Particles/Ring", [] { return Sprite(Disc(0.8f).Edge(0.14f), 0.12f); });
    book.Add("Images/Particles/Star",
             [] { return Sprite(Filled(StarOutline(0.8f, 0.38f)).Grown(0.1f)); });
    // The triangle's lower corners lie on the disc's rim and its sides leave along the tangent
    // there, so the two join without a kink.
    book.Add("Images/Particles/Drop", [] {
        return Sprite(Disc(0.52f).Moved({0, -0.35f}) |
                      Filled({{0, 0.9f}, {0.47f, -0.13f}, {-0.47f, -0.13f}}));
    });
});

}  // namespace
}  // namespace kerfu::content
