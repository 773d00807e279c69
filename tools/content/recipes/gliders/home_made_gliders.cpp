// The glider that every doll starts with, and those of the first tier.

#include "recipes/gliders/rigging.h"

namespace kerfu::content {
namespace {

Mesh Patchwork() {
    constexpr Vec2 NOSE{0, 1.5f};
    const Outline hem{{0, -0.9f}, {0.6f, -0.55f}, {1.2f, -0.72f}, {1.7f, -0.55f}, {2.25f, -0.75f}};
    const std::array<Colour, 5> cloths{"teal", "cream", "rose", "gold", "ocean"};
    Mesh sail;
    for (size_t i = 0; i + 1 < hem.size(); ++i) {
        const Mesh gore = Cloth({NOSE, hem[i], hem[i + 1]}, cloths[i]);
        // The two halves take different patches, so the sail is built side by side instead of with
        // Mirror. The remainder wraps around the five cloths: for i = 3 the right gore gets cloth
        // 0 and the left gets cloth 1. The bands' limits shift with i, so the seams do not line
        // up.
        sail += gore.Copy().PaintBand(cloths[(i + 2) % 5], FORWARD, -1, 0.05f * i) +
                gore.Copy().Scale({-1, 1, 1}).PaintBand(cloths[(i + 3) % 5], FORWARD, 0.1f * i, 2);
    }
    const Mesh frame = Spar({NOSE, hem.back()}, "bark").Mirror() +
                       Spar({NOSE, {0, -1.1f}}, "bark") +
                       (Geosphere(0.1f, 0).Move({2.25f, 0, -0.75f}).Mirror() +
                        Geosphere(0.12f, 0).Move(FORWARD * NOSE.y))
                           .Paint("gold");
    return Hoist(sail.TwoSided() + frame,
                 [&](float x, float z) {
                     // 0 on the keel and 1 on the leading edge, where 2.25 / (1.5 + 0.75) = 1, and
                     // the same all along a line from the nose. The lower limit of 0.01 prevents a
                     // division by zero at the nose itself.
                     const float across = std::abs(x) / std::max(NOSE.y - z, 0.01f);
                     // The sine is zero on the keel and the leading edge, so the cloth bellies
                     // between the spars, and more so away from the nose. At x = 1, z = -0.5 the
                     // rise is 0.26 - 0.06 = 0.2.
                     return 0.13f * (NOSE.y - z) * std::sin(PI * std::min(across, 1.0f)) -
                            0.06f * std::abs(x);
                 }) +
           Trapeze("bark");
}

Mesh PaperDart() {
    // These points hold their real heights, so this glider does not go through Hoist.
    constexpr Vec3 NOSE{0, 1.15f, 2.1f}, FOLD{0.3f, 1.25f, -1.2f}, TIP{1.85f, 1.15f, -1.3f};
    Mesh wing = Mesh().AddTriangle(NOSE, TIP, FOLD, "white");
    // Ruled lines, 0.05 wide and 0.32 apart. They and the rose margin are painted while the mesh
    // is just the wing's one triangle; the triangles added afterwards stay plain.
    for (float z = -1; z < 1.6f; z += 0.32f) wing.PaintBand("sky", FORWARD, z, z + 0.05f);
    wing.PaintBand("rose", RIGHT, 0.62f, 0.68f)
        .AddTriangle(NOSE, FOLD, {0, 0.7f, -1.1f}, Colour("white").Darker(0.12f))
        .AddTriangle(glm::mix(NOSE, TIP, 0.6f), {2.15f, 1.6f, -1.4f}, TIP, "rose");
    return wing.TwoSided().Mirror() + Trapeze("stone", -0.05f);
}

Mesh MapleLeaf() {
    const Outline edge{{0.12f, -0.7f}, {1.25f, -1.15f}, {1.1f, -0.65f}, {1.75f, -0.45f},
                       {1.6f, -0.15f}, {2.25f, 0.65f},  {1.55f, 0.6f},  {1.4f, 0.95f},
                       {0.6f, 0.45f},  {0.8f, 1.45f},   {0.38f, 1.3f},  {0, 2}};
    Mesh blade;
    // A fan of triangles around the origin covers the right half. The edge starts at x = 0.12, so
    // one more triangle closes the gap to the middle line before the mirroring.
    for (size_t i = 0; i + 1 < edge.size(); ++i)
        blade += Cloth({{0, 0}, edge[i], edge[i + 1]}, "gold");
    blade += Cloth({{0, 0}, {0, edge[0].y}, edge[0]}, "gold");
    // Colours go by distance from the middle: grass up to 0.4, through gold at 1, to ember from
    // 1.8. The veins are added later and keep their own colour.
    blade.Mirror().PaintFaces([](const Face& face) {
        return Sample({{0.4f, "grass"}, {1, "gold"}, {1.8f, "ember"}}, glm::length(face.Centre()));
    });
    const Colour vein = Mix("bark", "ember", 0.3f);
    blade.TwoSided() += Spar({{0, 1.8f}, {0, 0.5f}, {0, -0.6f}, {0.15f, -1.7f}}, vein, 0.05f) +
                        (Spar({{0, -0.55f}, {1, -0.05f}, {2, 0.52f}}, vein, 0.04f) +
                         Spar({{0, -0.55f}, {1.05f, -0.98f}}, vein, 0.035f))
                            .Mirror();
    return Hoist(blade, [](float x, float z) { return 0.1f - 0.08f * x * x - 0.04f * z * z; }) +
           Trapeze("pine", 0.07f);
}

Mesh Parasol() {
    constexpr int GORES = 10;
    Mesh canopy;
    for (int i = 0; i < GORES; ++i) {
        canopy += Surface(2, 3,
                          [](float u, float v) {
                              // Two columns put u at exactly 0, 0.5 and 1, so the comparison
                              // holds. Only the middle column is drawn in, by 12% at the rim; the
                              // sides keep their full radius and meet the neighbouring gores.
                              const float scallop = u == 0.5f ? 1 - 0.12f * v : 1;
                              const Vec2 profile = Polar(Lerp(90, 25, v));
                              const Vec2 around =
                                  Polar(360 * u / GORES, 2.1f * profile.x * scallop);
                              // Swapping the two puts the seam of u = 0 on +z, where the rib below
                              // is also drawn. Both are then repeated GORES times around y.
                              return Vec3(around.y, 1.3f * profile.y + 0.45f, around.x);
                          })
                      .Paint(i % 2 ? "cream" : "rose")
                      .TwoSided()
                      .Rotate({0, 360.0f * i / GORES, 0});
    }
    const Mesh rib = Tube({{0, 1.05f, 0}, {0, 1.42f, 1.25f}}, 0.025f, 3).Paint("bark") +
                     Geosphere(0.09f, 0).Move({0, 0.96f, 1.92f}).Paint("gold");
    return canopy + rib.Copy().Radial(GORES) + Cylinder(0.05f, 0.8f, 5).Move(UP).Paint("bark") +
           Lathe({{0.2f, 1.72f}, {0.06f, 1.85f}, {0.11f, 1.98f}, {0, 2.2f}}, 6).Paint("gold") +
           Trapeze("bark", 0.08f);
}

Mesh Kite() {
    constexpr Vec2 NOSE{0, 1.5f}, TIP{2.05f, 0.4f}, CROSS{0, 0.4f}, TAIL{0, -1.4f};
    // Builds the right half. The left is a flipped one with its own colours, which Mirror could
    // not give.
    const auto side = [&](Colour front, Colour back) {
        return (Cloth({NOSE, TIP, CROSS}, front) + Cloth({TAIL, TIP, CROSS}, back)).TwoSided();
    };
    const Mesh kite = side("lava", "gold") + side("ocean", "grass").Scale({-1, 1, 1}) +
                      Spar({NOSE, TAIL}, "cream") + Spar({CROSS, TIP}, "cream").Mirror();
    // The string starts at y = 1.25, z = -1.4, just where Hoist puts the kite's tail: 1.1 + 0.15.
    // The knots index the smoothed path up to 6, so it needs at least seven points.
    const Path string = Smooth(
        {{0, 1.25f, -1.4f}, {0.2f, 1.4f, -1.8f}, {-0.15f, 1.6f, -2.2f}, {0.1f, 1.8f, -2.6f}}, 2);
    Mesh tail = Tube(string, 0.02f, 3).Paint("cream");
    for (const auto& [knot, colour] : {std::pair{2, "rose"}, {4, "teal"}, {6, "gold"}}) {
        tail += Puff({{0, 0}, {0.26f, 0.14f}, {0.26f, -0.14f}}, 0.08f)
                    .Mirror()
                    .Rotate({50, 0, knot * 10.0f - 40})
                    .Move(string[knot])
                    .Paint(colour);
    }
    return Hoist(kite, [](float x, float) { return 0.15f - 0.16f * std::abs(x); }) + tail +
           Trapeze("cream", 0.1f);
}

const Chapter CHAPTER([](Cookbook& book) {
    AddGlider(book, "Patchwork", Patchwork);
    AddGlider(book, "PaperDart", PaperDart);
    AddGlider(book, "MapleLeaf", MapleLeaf);
    AddGlider(book, "Parasol", Parasol);
    AddGlider(book, "Kite", Kite);
});

}  // namespace
}  // namespace kerfu::content
