// The gliders of the second tier, and those that come with a costume.

#include "recipes/gliders/rigging.h"

namespace kerfu::content {
namespace {

/// A rounded body along z at the wing's height, from a profile of {radius, z} points.
Mesh Fuselage(const Outline& profile, Colour colour) {
    // The lathe turns the profile around y. A quarter turn about x lays that axis along +z, which
    // is why the second number of a point is its z, and why bands along FORWARD ring the body.
    return Lathe(profile).Rotate({90, 0, 0}).Move(UP * WING_HEIGHT).Paint(colour);
}

/// An upright fin in the plane x = 0, from {z, y} points above the wing's height.
Mesh Fin(const Outline& outline, Colour colour) {
    // The turn about y sends the outline's x to +z, so the first number of a point runs towards
    // the nose. The 0.08 of thickness ends up across the plane x = 0.
    return Extrude(outline, 0.08f, 0.025f).Rotate({0, -90, 0}).Move(UP * WING_HEIGHT).Paint(colour);
}

/// A thick, flat wing from {x, z} points.
Mesh Plank(const Outline& outline, Colour colour) {
    return Extrude(outline, 0.1f, 0.035f).Rotate({90, 0, 0}).Paint(colour);
}

/// A round mark on both sides of a flat wing.
Mesh Roundel(Vec2 at, float radius, Colour colour, float thickness) {
    // Centred on y = 0, so a mark shows on both faces as long as it is thicker than what it lies
    // on. Of two marks in one place, the upper one needs the greater thickness.
    return Cylinder(radius, thickness, 9).Move({at.x, -thickness / 2, at.y}).Paint(colour);
}

Mesh Butterfly() {
    const Outline fore{{0, 0},       {1.5f, -0.05f}, {2.1f, 0.55f}, {2.25f, 1.25f},
                       {1.7f, 1.5f}, {0.8f, 1.15f},  {0, 0.45f}};
    const Outline hind{{0, 0},         {0.25f, -0.8f}, {0.8f, -1.35f}, {1.25f, -1.75f},
                       {1.3f, -1.25f}, {1.65f, -0.7f}, {1.4f, -0.1f}};
    Mesh wing;
    for (const auto& [outline, colour] : {std::pair{fore, "sky"}, {hind, "plum"}}) {
        // The ink plank keeps its full outline but is squashed to 0.4 of its thickness. The
        // coloured one is smaller and keeps 0.7, so it comes through on both faces and leaves the
        // ink as a border.
        wing += Plank(outline, "ink").Scale({1, 0.4f, 1}) +
                Plank(outline, colour).Scale({0.88f, 0.7f, 0.86f}).Move(RIGHT * 0.04f);
    }
    // The first two marks overlap, hence 0.09 for the lower and 0.11 for the upper. Both clear the
    // coloured plank, which is about 0.07 thick.
    wing += Roundel({1.45f, 0.75f}, 0.36f, "ocean", 0.09f) +
            Roundel({1.5f, 0.8f}, 0.17f, "white", 0.11f) +
            Roundel({0.9f, -0.65f}, 0.27f, "gold", 0.09f) +
            Roundel({0.7f, 0.4f}, 0.14f, "white", 0.09f);
    const Path feeler{{0.06f, 1.2f, 1}, {0.18f, 1.5f, 1.35f}, {0.42f, 1.55f, 1.65f}};
    // The wing is hoisted before it is mirrored, so x is not negative here and the rise needs no
    // std::abs: it climbs to 0.45 at x = 2.25. The feeler's points already hold their real heights
    // and skip Hoist.
    return (Hoist(wing, [](float x, float) { return 0.2f * x; }) +
            Tube(Smooth(feeler, 2), 0.022f, 3).Paint("ink") +
            Geosphere(0.08f, 0).Move(feeler.back()).Paint("gold"))
               .Mirror() +
           Fuselage({{0, -1.2f},
                     {0.16f, -0.7f},
                     {0.12f, -0.1f},
                     {0.22f, 0.3f},
                     {0.1f, 0.7f},
                     {0.2f, 0.92f},
                     {0, 1.15f}},
                    "basalt") +
           Trapeze("ink", 0.05f);
}

Mesh Biplane() {
    // The outline is already symmetric, so the tips need a band on either side. The limits of 3
    // and -3 merely lie beyond the tips at 2.2.
    const Mesh wing =
        Plank(Symmetric({{1.85f, -0.15f}, {2.15f, 0.05f}, {2.2f, 0.45f}, {1.9f, 0.75f}}), "gold")
            .PaintBand("lava", RIGHT, 1.7f, 3)
            .PaintBand("lava", RIGHT, -3, -1.7f) +
        (Roundel({1.2f, 0.3f}, 0.3f, "white", 0.12f) + Roundel({1.2f, 0.3f}, 0.17f, "ocean", 0.14f))
            .Mirror();
    // The feet at y = 1 and the tops at y = 1.7 meet the two wings, which are placed at 1 and 1.72
    // below. Move a wing and the struts must follow.
    const Mesh struts = (Tube({{1.55f, 1, 0}, {1.6f, 1.7f, 0.2f}}, 0.03f, 4) +
                         Tube({{1.55f, 1, 0.5f}, {1.6f, 1.7f, 0.75f}}, 0.03f, 4) +
                         Tube({{0.15f, 1.3f, 0.4f}, {0.35f, 1.7f, 0.45f}}, 0.03f, 4))
                            .Mirror()
                            .Paint("bark");
    const Mesh propeller = Ellipsoid({0.62f, 0.09f, 0.03f}, 6, 4)
                               .Rotate({0, 0, 35})
                               .Move({0, WING_HEIGHT, 1.42f})
                               .Paint("clay");
    // Scale and Move change the mesh they are called on, so both wings are made from copies of the
    // one pattern. Their heights are set here by Move, without Hoist.
    return wing.Copy().Scale(0.9f).Move(UP) + wing.Copy().Move({0, 1.72f, 0.15f}) + struts +
           propeller +
           Fuselage({{0, -1.8f},
                     {0.1f, -1.7f},
                     {0.3f, 0},
                     {0.34f, 1},
                     {0.28f, 1.3f},
                     {0.1f, 1.34f},
                     {0, 1.6f}},
                    "lava")
               .PaintBand("cream", FORWARD, 0.95f, 1.33f)
               .PaintBand("cream", FORWARD, -0.9f, -0.7f) +
           Plank(Symmetric({{0.75f, -1.8f}, {0.8f, -1.5f}, {0.1f, -1.15f}}), "gold")
               .Move(UP * WING_HEIGHT) +
           Fin({{-1.15f, 0}, {-1.5f, 0.65f}, {-1.85f, 0.6f}, {-1.8f, 0}}, "gold") +
           Trapeze("bark", -0.1f);
}

// The feather is drawn along +y, laid down to point along +z, then turned about y: 0 degrees
// points to the nose, 90 to +x and 180 to the tail. The root is placed last, so the turn is about
// the feather's own root.
Mesh Feather(Vec2 root, float degrees, float length, Colour colour) {
    return Puff(Symmetric({{0.08f, 0}, {0.19f, length * 0.75f}, {0, length}}), 0.1f)
        .Rotate({90, degrees, 0})
        .Move({root.x, 0, root.y})
        .Paint(colour);
}

Mesh Toucan() {
    Mesh wing;
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7 lets the last of the eight feathers reach t = 1. Squaring t packs the
        // feathers near the body and spreads them at the tip: the first step turns by about 2
        // degrees, from 178 to 176, and the last by about 24, ending at 88.
        const float t = i / 7.0f, degrees = Lerp(178, 88, t * t);
        const Vec2 root(0.25f + 1.05f * t, 0.45f + 0.25f * t);
        // The short ink feather is stretched to 1.8 times its thickness, so it shows above and
        // below the long one that shares its root.
        wing += Feather(root, degrees, 1.1f, Mix("teal", "ocean", t)) +
                Feather(root, degrees, 0.65f, "ink").Scale({1, 1.8f, 1});
    }
    // Runs close to the line of the roots and covers where the feathers start.
    wing += Spar({{0, 0.4f}, {0.7f, 0.62f}, {1.35f, 0.72f}}, "ink", 0.09f);
    const Mesh tail = Feather({0, -0.6f}, 180, 1.25f, "lava") +
                      Feather({0.03f, -0.6f}, 160, 1.1f, "gold").Mirror();
    // The second list gives the radius by the fraction of the way along: 0.21 at the head, 0.02 at
    // the tip. The gold goes on first, because the bands repaint parts of it.
    const Mesh beak = Tube(Smooth({{0, 1.3f, 1.1f}, {0, 1.32f, 1.65f}, {0, 1.1f, 2.15f}}),
                           {{0, 0.21f}, {0.6f, 0.19f}, {1, 0.02f}})
                          .Scale({0.7f, 1, 1})
                          .Paint("gold")
                          .PaintBand("ember", FORWARD, 1.6f, 1.9f)
                          .PaintBand("ink", FORWARD, 1.9f, 3);
    // Already mirrored here, so the rise uses std::abs to treat both wings alike. It peaks at 0.25
    // near x = 1.43 and falls again beyond, which makes the wing tips droop.
    return Hoist(wing.Mirror() + tail,
                 [](float x, float) { return 0.25f * std::sin(std::abs(x) * 1.1f); }) +
           Fuselage({{0, -0.95f}, {0.24f, -0.4f}, {0.33f, 0.3f}, {0.2f, 0.8f}, {0, 0.9f}}, "ink") +
           beak +
           Sphere(0.29f, 8, 6)
               .Move({0, 1.27f, 0.95f})
               .Paint("cream")
               .PaintFacing("ink", {0, 1, -1}, 65) +
           (Geosphere(0.1f, 0).Paint("sky") + Geosphere(0.055f, 0).Move(RIGHT * 0.06f).Paint("ink"))
               .Move({0.21f, 1.35f, 1.04f})
               .Mirror() +
           Trapeze("ember", 0.05f);
}

Mesh BlackSail() {
    // Fullest in the middle at 0.55 and nearly flat at the yards: at z = 1.05 the cosine is about
    // 0.05, which leaves a rise below 0.03. The yards can therefore be hoisted with the sail and
    // stay on its edges.
    const auto billow = [](float x, float z) {
        return 0.55f * std::cos(z * 1.45f) * (1 - 0.1f * x * x);
    };
    const Mesh sail =
        Surface(8, 6,
                [](float u, float v) {
                    return Vec3(Lerp(-1, 1, u) * Lerp(2.1f, 1.6f, v), 0, Lerp(-1.05f, 1.05f, v));
                })
            .Paint("ink")
            .PaintBand("lava", RIGHT, 1.1f, 1.4f)
            .PaintBand("lava", RIGHT, -1.4f, -1.1f);
    // Mirroring turns the one slanted spar into a cross and the two knobs at its ends into four.
    // The ink marks are 0.2 thick so that they stand out of the 0.12 of the cream disc they lie
    // on.
    const Mesh bones = (Spar({{-0.6f, -0.72f}, {0, -0.5f}, {0.6f, -0.28f}}, "cream", 0.06f) +
                        Roundel({0.62f, -0.27f}, 0.11f, "cream", 0.1f) +
                        Roundel({0.62f, -0.73f}, 0.11f, "cream", 0.1f) +
                        Roundel({0.16f, 0.25f}, 0.11f, "ink", 0.2f))
                           .Mirror() +
                       Roundel({0, 0.28f}, 0.42f, "cream", 0.12f) +
                       Roundel({0, -0.1f}, 0.24f, "cream", 0.1f);
    const Mesh yards = Spar({{-1.8f, 1.05f}, {1.8f, 1.05f}}, "clay", 0.07f) +
                       Spar({{-2.3f, -1.05f}, {2.3f, -1.05f}}, "clay", 0.07f);
    // The bones are lifted by 0.05 while still flat, so that they follow the billow just above the
    // cloth. The trapeze gets a rise of 0.5 to match the sail, which stands about 0.49 above the
    // wing's height where the struts end.
    return Hoist(sail.Copy().TwoSided() + bones.Copy().Move(UP * 0.05f) + yards, billow) +
           Fuselage({{0, -1.4f}, {0.08f, -1.4f}, {0.06f, 1.7f}, {0.12f, 1.8f}, {0, 1.95f}},
                    "bark") +
           Fin({{1.7f, 0.05f}, {1.7f, 0.6f}, {1.05f, 0.45f}}, "lava") + Trapeze("bark", 0.5f);
}

Mesh FlyingCarpet() {
    Mesh carpet = Surface(12, 14, [](float u, float v) {
        return Vec3(Lerp(-1.8f, 1.8f, u), 0, Lerp(-1.4f, 1.4f, v));
    });
    // Painted while the carpet is flat, so that the pattern follows the grid and not the ripples
    // that Hoist adds.
    carpet.PaintFaces([](const Face& face) {
        const Vec3 at = glm::abs(face.Centre());
        if (at.x > 1.5f || at.z > 1.2f) return Colour(at.x > 1.5f && at.z > 1.2f ? "teal" : "gold");
        constexpr std::array RINGS{"gold", "teal",  "cream", "plum", "plum", "rose",
                                   "plum", "ocean", "ocean", "gold", "gold"};
        // The grid's cells measure 0.3 by 0.2, so the sum counts cells from the middle and equal
        // sums form diamonds. Inside the border the terms stay below 5 and 6, so the index ends at
        // 10, the last of the eleven colours. A wider field needs more colours, or at() throws.
        return Colour(RINGS.at(static_cast<size_t>(at.x / 0.3f + at.z / 0.2f)));
    });
    carpet.TwoSided();
    // Eight tassels 0.4 apart run from z = -1.4 to 1.4, the whole side of the carpet. They join it
    // before Hoist, so they ride on its ripples.
    for (int i = 0; i <= 7; ++i) {
        carpet += Lathe({{0.03f, 0}, {0.07f, 0.1f}, {0.04f, 0.14f}, {0.09f, 0.36f}, {0, 0.34f}}, 4)
                      .Aim(RIGHT)
                      .Move({1.8f, 0, -1.4f + 0.4f * i})
                      .Paint("rose")
                      .Mirror();
    }
    return Hoist(carpet,
                 [](float x, float z) {
                     return 0.14f * std::sin(z * 2.6f - 1.5f) + 0.2f * Ramp(0.9f, 1.4f, z) + 0.15f -
                            0.05f * x * x;
                 }) +
           Trapeze("gold", 0.05f);
}

Mesh Rocket() {
    // The first point lies on the axis ahead of the rim that follows, at -0.95 against -1.05,
    // which hollows the end into a nozzle. The main body does the same.
    const Mesh booster = Fuselage({{0, -0.95f},
                                   {0.17f, -1.05f},
                                   {0.12f, -0.85f},
                                   {0.18f, -0.7f},
                                   {0.18f, -0.1f},
                                   {0, 0.35f}},
                                  "white")
                             .PaintBand("ember", FORWARD, -0.1f, 1)
                             .PaintBand("basalt", FORWARD, -2, -0.8f);
    const Mesh wing = Plank({{0.2f, 0.8f}, {2.05f, -0.35f}, {2.05f, -0.8f}, {0.2f, -0.6f}}, "white")
                          .PaintBand("ocean", RIGHT, 1.2f, 1.5f)
                          .Move(UP * WING_HEIGHT);
    // The flame's front end, at z = -1.35, sits inside the main nozzle, between its rim at -1.45
    // and its floor at -1.3, so the open end stays out of sight.
    const Mesh flame = Fuselage({{0, -2.3f}, {0.2f, -1.7f}, {0.18f, -1.35f}}, "gold")
                           .PaintBand("ember", FORWARD, -3, -1.85f);
    // The booster is moved to x = 2.05, the tip of the wing, before the mirroring gives the other
    // side its own.
    return (wing + booster.Copy().Move(RIGHT * 2.05f)).Mirror() + flame +
           Fuselage({{0, -1.3f},
                     {0.33f, -1.45f},
                     {0.24f, -1.15f},
                     {0.36f, -0.8f},
                     {0.44f, 0.1f},
                     {0.38f, 0.9f},
                     {0.22f, 1.45f},
                     {0, 1.85f}},
                    "white")
               .PaintBand("lava", FORWARD, 1.05f, 2)
               .PaintBand("lava", FORWARD, -0.75f, -0.55f)
               .PaintBand("basalt", FORWARD, -2, -1.15f) +
           (Torus(0.2f, 0.05f, 8, 4).Paint("gold") +
            Ellipsoid({0.2f, 0.12f, 0.2f}, 8, 4).Paint("sky"))
               .Move({0, 1.49f, 0.45f}) +
           Fin({{-0.2f, 0.35f}, {-1, 1}, {-1.4f, 1}, {-1.05f, 0.25f}}, "lava") + Trapeze("stone");
}

Mesh DragonWings() {
    constexpr Vec2 SHOULDER{0, 0.5f}, WRIST{1.15f, 1.1f};
    // Ordered from the outermost tip inwards. The loop joins neighbours, and the last point, on
    // the middle line, also closes the panel next to the body.
    const Outline tips{{2.45f, 0.3f}, {1.85f, -0.75f}, {0.95f, -0.95f}, {0, -0.8f}};
    Mesh wing = Spar({SHOULDER, {0.55f, 0.68f}, WRIST}, "pine", 0.09f) +
                Cloth({SHOULDER, WRIST, tips.back()}, "lava").TwoSided() +
                Cone(0.08f, 0.35f, 4).Aim(FORWARD).Move({WRIST.x, 0, WRIST.y}).Paint("cream");
    for (size_t i = 0; i + 1 < tips.size(); ++i) {
        // Pulls the middle of the hem 22% of the way to the wrist, which scallops the cloth.
        // Between the first two tips the middle {2.15, -0.225} becomes about {1.93, 0.07}.
        const Vec2 notch = glm::mix((tips[i] + tips[i + 1]) / 2.0f, WRIST, 0.22f);
        wing +=
            Cloth({WRIST, tips[i], notch, tips[i + 1]}, Mix("ember", "lava", 0.3f * i)).TwoSided() +
            Spar({WRIST, tips[i]}, "pine");
    }
    Mesh spine =
        Fuselage({{0, -2},
                  {0.07f, -1.2f},
                  {0.2f, 0},
                  {0.2f, 0.6f},
                  {0.13f, 0.95f},
                  {0.24f, 1.25f},
                  {0.14f, 1.75f},
                  {0, 1.8f}},
                 "pine") +
        Plank(Symmetric({{0, -2.4f}, {0.28f, -1.85f}, {0, -1.95f}}), "gold")
            .Move(UP * WING_HEIGHT) +
        (Cone(0.07f, 0.45f, 4).Aim({0.4f, 1, -0.9f}).Move({0.1f, 1.25f, 1.2f}).Paint("cream") +
         Geosphere(0.06f, 0).Move({0.15f, 1.23f, 1.42f}).Paint("gold"))
            .Mirror();
    for (const float z : {0.5f, 0.1f, -0.3f, -0.7f})
        spine +=
            Fin({{z + 0.18f, 0.05f}, {z - 0.12f, 0.42f + z * 0.1f}, {z - 0.2f, 0.05f}}, "gold");
    // Highest near the wrist, at about 0.39, and down to about 0.08 at the outermost tip.
    return Hoist(wing.Mirror(),
                 [](float x, float) { return 0.4f * std::sin(std::abs(x) * 1.2f); }) +
           spine + Trapeze("pine", 0.12f);
}

// The names end up in the keys that AddGlider makes, "Models/Gliders/" and "Aloft/", so renaming
// one changes both.
const Chapter CHAPTER([](Cookbook& book) {
    AddGlider(book, "Butterfly", Butterfly);
    AddGlider(book, "Biplane", Biplane);
    AddGlider(book, "Toucan", Toucan);
    AddGlider(book, "BlackSail", BlackSail);
    AddGlider(book, "FlyingCarpet", FlyingCarpet);
    AddGlider(book, "Rocket", Rocket);
    AddGlider(book, "DragonWings", DragonWings);
});

}  // namespace
}  // namespace kerfu::content
