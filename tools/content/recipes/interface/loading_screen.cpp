// The packaged picture for loading screens: the volcano against the evening sky.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

Image LoadingScreen() {
    const Gradient sky = {{-0.7f, "gold"}, {0, "rose"}, {1, "ocean"}};
    // Half a profile, starting and ending on the middle axis, where its mirror image joins on. The
    // rim at 0.28 stands above the crater's middle at 0.22.
    const Figure cone =
        Filled(Symmetric({{0, 0.22f}, {0.22f, 0.28f}, {0.6f, -0.3f}, {1.5f, -1.1f}, {0, -1.1f}}));
    // The picture reaches about 1.78 to each side, so the ends at 2 and the base at -1.1 stay
    // outside it.
    const Figure ridge = Filled({{-2, -1.1f},
                                 {2, -1.1f},
                                 {2, -0.2f},
                                 {1.2f, -0.55f},
                                 {0.9f, -0.4f},
                                 {-0.8f, -0.6f},
                                 {-1.3f, -0.25f},
                                 {-2, -0.6f}});
    // A pool across the crater and a stream winding down. The pool is wider than the rim, so it
    // has to be cut to the cone when drawn.
    const Figure lava =
        Stroke({{-0.3f, 0.25f}, {0.3f, 0.25f}}, 0.14f) |
        Stroke({{0.05f, 0.2f}, {-0.1f, -0.1f}, {0.12f, -0.45f}, {-0.15f, -1}}, 0.11f);
    const Figure smoke =
        Melt(Disc(0.13f).Moved({0.03f, 0.42f}), Disc(0.24f).Moved({0.25f, 0.7f}), 0.15f);
    return Image(640, 360)
        .Paint([&](Vec2 p) { return Sample(sky, p.y); })
        .Draw(smoke, "cream")
        .Draw(ridge, "plum")
        .Draw(cone, "basalt")
        .Draw(lava & cone, "lava");
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Common/DefaultLoadingScreen", LoadingScreen);
});

}  // namespace
}  // namespace kerfu::content
