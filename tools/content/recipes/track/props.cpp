// The props that the grammar scatters along the track, each in three levels of detail.

#include "library/cookbook.h"
#include "recipes/track/flora.h"

namespace kerfu::content {
namespace {

Mesh Bush(Colour leaves, Colour berries, int detail) {
    // The detail is capped at 1 because the bush gains its closer levels from added parts: a
    // second lump at 1, berries at 2.
    Mesh bush = Rock({1.3f, 1.1f, 1.3f}, leaves, leaves.Lighter(0.12f), std::min(detail, 1), 3);
    if (detail == 0) return bush;
    bush +=
        Rock({0.9f, 0.8f, 0.9f}, leaves.Darker(0.1f), leaves, detail - 1, 4).Move({1.1f, 0, -0.4f});
    if (detail == 1) return bush;
    // One berry is placed off the axis and then repeated, which gives five around the main lump.
    return bush + Ellipsoid(Vec3(0.16f), 4, 2).Paint(berries).Move({0.95f, 1, 0}).Radial(5);
}

Mesh Blades(float height, Colour colour, int count) {
    // A single blade is tilted and moved off the axis before Radial copies it; at the centre the
    // copies would share one foot. The jitter follows, so that the copies differ.
    return Lathe({{0.13f, -0.3f}, {0, height}}, 3)
        .Rotate({0, 0, -16})
        .Move(RIGHT * 0.15f)
        .Radial(count)
        .Jitter(height * 0.14f)
        .Paint(colour)
        .Speckle(0.1f);
}

Mesh Flowers(Colour petals) {
    Mesh clump = Blades(0.7f, Mix("grass", "pine", 0.4f), 3);
    for (int i = 0; i < 3; ++i) {
        clump += Lathe({{0.24f, 0}, {0, 0.08f}}, 5)
                     .Paint(petals)
                     .Move({0.4f, 0.4f + 0.12f * i, 0})
                     .Rotate({0, 130.0f * i, 0});
    }
    return clump;
}

Mesh Toadstools(int detail) {
    const int sides = 4 + detail * 2;
    // The outline begins on the axis at 0.9, where the stem ends, so the cap is closed from below.
    Mesh cap = Lathe({{0, 0.9f}, {0.8f, 0.85f}, {0.55f, 1.3f}, {0, 1.45f}}, sides).Paint("plum");
    const Mesh one = Trunk(0.22f, 0.9f, 3 + detail).Paint("cream") +
                     cap.PaintBlotches("cream", 0.3f, 0.2f).Speckle();
    // The small one is scaled from a copy, since the full-sized one is still needed in the sum.
    return detail == 0 ? one : one + one.Copy().Scale(0.55f).Move({0.9f, 0, -0.4f});
}

Mesh Stump(int detail) {
    // The last two points share a height, which makes a level cut. It is painted before the
    // jitter, while it still faces straight up.
    return Lathe({{1.3f, -1}, {0.85f, 0.3f}, {0.8f, 1.3f}, {0, 1.3f}}, 4 + detail * 2)
        .Paint("bark")
        .PaintFacing("sand", UP, 15)
        .Jitter(0.08f)
        .Speckle();
}

Mesh Log(int detail) {
    Mesh log = Cylinder(0.6f, 5, 4 + detail * 2).Paint("bark");
    // The log is still upright here, so its cut ends face up and down. Once it lies on its side
    // these directions would miss them.
    log.PaintFacing("sand", UP, 10).PaintFacing("sand", -UP, 10);
    if (detail > 0)
        log += Cylinder(0.18f, 1.2f, 4).Paint("bark").Rotate({0, 0, -70}).Move(UP * 3.0f);
    // 2.5 is half the length of 5 and centres the log after the turn. Change both together.
    return log.Rotate({0, 0, 90}).Move({2.5f, 0.4f, 0}).Jitter(0.06f).Speckle();
}

Mesh Plank(Vec3 size, int detail) {
    return Box(size, detail == 2 ? 0.04f : 0).Paint("clay");
}

Mesh Fence(int detail) {
    // The post is moved to one side first, as Mirror makes the other from it.
    Mesh fence = Trunk(0.15f, 1.7f, 3 + detail).Paint("bark").Move(RIGHT * 1.7f).Mirror();
    fence += Plank({4.2f, 0.32f, 0.12f}, detail).Rotate({0, 0, 3}).Move({0, 1.3f, -0.15f});
    if (detail > 0)
        fence += Plank({4.2f, 0.3f, 0.12f}, 1).Rotate({0, 0, -3}).Move({0, 0.65f, -0.15f});
    return fence.Speckle();
}

Mesh WarningSign(int detail) {
    const Outline triangle{{-1.4f, 0}, {1.4f, 0}, {0, 2.4f}};
    Mesh board = Extrude(triangle, 0.16f).Paint("lava");
    // The negative z scale turns the flat face toward -z, the side on which the sign is read. The
    // layers step outward, cream at -0.1 and ink at -0.12, so that none lies in the same plane as
    // another.
    board += Polygon(triangle).Scale({0.68f, 0.68f, -1}).Paint("cream").Move({0, 0.26f, -0.1f});
    if (detail > 0) {
        board += Box({0.2f, 0.65f, 0.05f}).Paint("ink").Move({0, 1.1f, -0.12f});
        board += Box({0.2f, 0.2f, 0.05f}).Paint("ink").Move({0, 0.52f, -0.12f});
    }
    return Trunk(0.16f, 2.4f, 3 + detail).Paint("bark") + board.Move({0, 1.9f, -0.2f});
}

Mesh Pennant(int detail) {
    // A flat polygon has one face, so it is doubled to be seen from behind as well.
    Mesh flag = Polygon({{0, 3.4f}, {2.2f, 4.1f}, {0, 4.8f}}).TwoSided().Paint("teal");
    if (detail > 0) flag.PaintBand("cream", RIGHT, 0.6f, 1);
    return Trunk(0.1f, 5, 3 + detail).Paint("cream") + flag;
}

Mesh Crate(int detail) {
    Mesh crate = Plank(Vec3(1.6f), detail).Paint("sand");
    // The post stands on the diagonal, so four turns about the axis put one on each corner. It is
    // 0.1 taller than the box and shows at both ends.
    if (detail > 0)
        crate += Box({0.26f, 1.7f, 0.26f}).Paint("clay").Move({0.72f, 0, 0.72f}).Radial(4);
    // The brace is tilted and laid on one side, just beyond the box face at 0.8, then repeated for
    // the other three.
    if (detail > 1)
        crate += Plank({0.22f, 2, 0.1f}, 1).Rotate({0, 0, 42}).Move(FORWARD * 0.82f).Radial(4);
    // Tilted by 24 degrees, the box reaches about 1.06 below its centre. Raising it by 0.75 leaves
    // the lower edge some 0.3 in the ground.
    return crate.Rotate({24, 0, 0}).Move(UP * 0.75f).Speckle();
}

Mesh PricklyPear(int detail) {
    // The pad is raised so that its foot is near the origin. The copies therefore turn about their
    // foot and can be set on the upper part of the first pad.
    const Mesh pad = Ellipsoid({0.6f, 0.75f, 0.22f}, 4 + detail, 3).Move(UP * 0.55f);
    Mesh plant = pad + pad.Copy().Scale(0.8f).Rotate({0, 20, 35}).Move({-0.2f, 1, 0});
    if (detail > 0) plant += pad.Copy().Scale(0.7f).Rotate({0, -25, -40}).Move({0.25f, 0.95f, 0});
    plant.Paint(Mix("pine", "grass", 0.5f)).Speckle(0.08f);
    return detail == 2 ? plant + Geosphere(0.16f, 0).Paint("rose").Move({0.85f, 1.7f, 0.2f})
                       : plant;
}

Mesh Palm(int detail) {
    const Vec3 top(1.2f, 8, 0);
    Mesh frond = Surface(2, 1 + detail, [](float u, float v) {
        // v runs from root to tip, u across. The frond narrows from 1.7 to 0.2, rises to 0.4 a
        // third of the way along and hangs to -1.2 at the tip. The term with abs folds the edges
        // down, and the two strips across keep that crease at u = 0.5.
        const float across = (u - 0.5f) * (1.7f - 1.5f * v * v);
        return Vec3(across, v * (2.4f - 3.6f * v) - std::abs(across) * 0.5f, v * 3.8f);
    });
    // The fronds are spread about the axis before they move to the top, because the trunk leans
    // and its top is 1.2 off the axis.
    frond.Paint(Mix("pine", "grass", 0.5f)).TwoSided().Radial(5 + detail).Move(top);
    return (Tube({-UP, {0.2f, 4, 0}, top}, {{0, 0.45f}, {1, 0.24f}}, 3 + detail).Paint("clay") +
            frond)
        .Speckle(0.08f);
}

Mesh Ribs(int detail) {
    Mesh cage;
    for (int i = 0; i < 2 + detail; ++i) {
        // Each rib is smaller, deeper and further along than the last. The fourth, the last at
        // detail 2, peaks at about 0.5; a fifth would lie wholly underground.
        cage += Tube({{1.7f, -1, 0}, {2.1f, 1.2f, 0}, {1.5f, 2.7f, 0}, {0.4f, 3.3f, 0}},
                     {{0, 0.3f}, {1, 0.07f}}, 3 + detail / 2)
                    .Scale(1 - 0.1f * i)
                    .Move({0, -0.6f * i, 1.3f * i});
    }
    return cage.Mirror().Paint("cream").Speckle();
}

Mesh Vent(int detail) {
    // The outline climbs to the rim at 2.2 and falls inward to 1.8, which forms a crater. Its
    // inner slopes tilt about 22 and 27 degrees, so the ember paint below, with its limit of 30,
    // takes them and leaves the flanks.
    return Lathe({{2.8f, -1.5f}, {1.3f, 1}, {0.85f, 2.2f}, {0.6f, 2.1f}, {0, 1.8f}}, 5 + detail * 2)
        .Paint("basalt")
        .PaintFacing("ember", UP, 30)
        .Jitter(0.12f)
        .Speckle();
}

Mesh Haystack(int detail) {
    const int sides = 6 + detail * 2;
    Mesh stack = Lathe({{1.5f, -0.5f}, {1.55f, 0.9f}, {1.1f, 2}, {0.3f, 2.55f}, {0, 2.6f}}, sides)
                     .Paint("gold")
                     .PaintBand(Mix("gold", "clay", 0.3f), UP, 0.75f, 1.05f)
                     .Jitter(0.07f);
    if (detail > 0) stack += Trunk(0.06f, 3.1f, 3).Paint("bark");
    return stack.Speckle(0.1f);
}

Mesh Grapevine(int detail) {
    Mesh row = Trunk(0.09f, 1.8f, 3 + detail).Paint("bark").Move(RIGHT * 1.6f).Mirror();
    row += Blob({2, 0.55f, 0.5f}, 0.2f, 6, std::min(detail, 1))
               .Move(UP * 1.3f)
               .Paint(Mix("grass", "pine", 0.4f))
               .PaintFacing("grass", UP, 40);
    if (detail > 0) {
        // One bunch hangs on each side of the row, at opposite ends, so grapes show from both
        // directions.
        row += Ellipsoid({0.22f, 0.34f, 0.22f}, 4, 3).Paint("plum").Move({0.7f, 0.85f, -0.45f});
        row += Ellipsoid({0.2f, 0.3f, 0.2f}, 4, 3).Paint("plum").Move({-0.9f, 0.9f, 0.42f});
    }
    return row.Speckle(0.07f);
}

Mesh Snowman(int detail) {
    const int sides = 6 + detail * 2;
    const Colour snow = Mix("white", "sky", 0.12f);
    Mesh man = Lathe({{0, -0.3f},
                      {0.95f, 0.2f},
                      {1, 0.8f},
                      {0.5f, 1.5f},
                      {0.68f, 1.85f},
                      {0.62f, 2.35f},
                      {0, 2.75f}},
                     sides)
                   .Paint(snow)
                   .PaintFacing("white", UP, 50);
    // The cone is laid along z and set on the +z side, which makes that side the face. The eyes
    // further down use the same z.
    man += Cone(0.12f, 0.6f, 4).Rotate({90, 0, 0}).Paint("ember").Move({0, 2.25f, 0.55f});
    if (detail > 0) {
        man += Lathe({{0.55f, 2.55f}, {0.6f, 2.62f}, {0.38f, 2.66f}, {0.36f, 3.1f}, {0, 3.1f}}, 6)
                   .Paint("ink");
        // Only one arm is modelled; the mirror across x gives the other, as it does for the eyes.
        man += Tube({{0.5f, 1.3f, 0}, {1.3f, 1.9f, 0.1f}}, 0.06f, 3).Paint("bark").Mirror();
    }
    if (detail > 1) {
        man += Geosphere(0.07f, 0).Paint("ink").Move({0.2f, 2.4f, 0.55f}).Mirror();
        man += Torus(0.6f, 0.12f, 8, 4).Paint("lava").Move(UP * 1.75f);
    }
    return man.Speckle(0.04f);
}

Mesh ReedBed(int detail) {
    Mesh reeds = Blades(2.2f, Mix("grass", "teal", 0.25f), 3 + detail);
    if (detail > 0) {
        for (int i = 0; i < 2 + detail; ++i) {
            // 2.4 radians is about 137 degrees, so successive heads land well apart. They stand
            // around 2.1 and up, near the tips of the blades.
            reeds += Capsule(0.1f, 0.5f, 4)
                         .Paint("bark")
                         .Move(Vec3(std::cos(i * 2.4f) * 0.4f, 2.1f + 0.12f * i,
                                    std::sin(i * 2.4f) * 0.4f));
        }
    }
    return reeds.Speckle(0.06f);
}

const Chapter CHAPTER([](Cookbook& book) {
    const auto add = [&](const std::string& name, std::function<Mesh(int)> make) {
        // The function is captured by value, because the recipe is kept in the book while the
        // parameter ends with this call.
        book.Add("Models/Props/" + name, [make] {
            // Near is built with detail 2 and Far with 0, so a shape passed to add has to accept
            // 0, 1 and 2.
            return Model().Add("Near", make(2)).Add("Middle", make(1)).Add("Far", make(0));
        });
    };
    add("Pine", [](int d) { return Conifer(9, "pine", d, 1); });
    add("Spruce", [](int d) { return Conifer(12, Mix("pine", "ocean", 0.18f), d, 2); });
    add("Oak", [](int d) { return Broadleaf(8, Mix("grass", "pine", 0.3f), d, 1); });
    add("Cherry", [](int d) { return Broadleaf(7, "rose", d, 2); });
    add("Bush", [](int d) { return Bush(Mix("pine", "grass", 0.35f), "rose", d); });
    add("Toadstools", Toadstools);
    add("Stump", Stump);
    add("Log", Log);
    // Moss goes over the finished rock. Its direction leans about 37 degrees from upright, so one
    // shoulder is covered and not the whole top.
    add("MossyRock", [](int d) {
        return Rock({2.2f, 2.5f, 2.2f}, "stone", Mix("stone", "cream", 0.5f), d, 5)
            .PaintFacing("pine", {0.6f, 0.8f, 0}, 25);
    });
    add("Fence", Fence);
    add("WarningSign", WarningSign);
    add("Pennant", Pennant);

    add("Saguaro", [](int d) { return Saguaro(5, d); });
    add("PricklyPear", PricklyPear);
    add("Palm", Palm);
    add("Hoodoo", [](int d) { return Hoodoo(1.8f, 8, d, 1); });
    add("Sandstone", [](int d) { return Rock({2.3f, 1.9f, 2.1f}, "clay", "sand", d, 8); });
    add("Crate", Crate);

    add("Snag", [](int d) { return Snag(8, d, 1); });
    add("Columns", [](int d) { return BasaltColumns(2.4f, 5, d, 1); });
    add("Amethyst", [](int d) { return Crystals(2.6f, "plum", d, 1); });
    add("Beryl", [](int d) { return Crystals(2.2f, "teal", d, 2); });
    add("Ribs", Ribs);
    add("Vent", Vent);

    add("Cypress", [](int d) { return Cypress(11, d, 1); });
    add("Olive", [](int d) { return Olive(6.5f, d, 2); });
    add("Haystack", Haystack);
    add("Grapevine", Grapevine);

    add("SnowFir", [](int d) { return SnowFir(11, d, 3); });
    add("IceSpire", [](int d) { return Crystals(7, Mix("sky", "white", 0.2f), d, 3); });
    add("Snowman", Snowman);
    add("IceShards", [](int d) { return Crystals(2.3f, "sky", d, 4); });
    add("SnowRock", [](int d) {
        return Rock({2.3f, 2.2f, 2.1f}, Mix("stone", "basalt", 0.25f), "white", d, 10);
    });

    add("Tufa", [](int d) { return Tufa(1.9f, 8, d, 2); });
    add("SinterCone", [](int d) { return SinterCone(2.6f, 3.8f, d); });
    add("Sulphur", [](int d) { return Crystals(2.2f, "gold", d, 5); });
    add("Reeds", ReedBed);

    // Ground cover is baked into the sections, so it has one level only.
    book.Add("Models/Props/Tuft", [] { return Blades(0.9f, Mix("grass", "pine", 0.3f), 4); });
    book.Add("Models/Props/DryTuft", [] { return Blades(1, Mix("sand", "pine", 0.4f), 4); });
    book.Add("Models/Props/Daisies", [] { return Flowers("white"); });
    book.Add("Models/Props/Campions", [] { return Flowers("rose"); });
    // The 0 picks the cheapest form of the rock, here and in the other ground cover made from it.
    book.Add("Models/Props/Pebble", [] { return Rock({0.55f, 0.4f, 0.5f}, "clay", "sand", 0, 7); });
    book.Add("Models/Props/Buttercups", [] { return Flowers("gold"); });
    book.Add("Models/Props/SnowTuft", [] {
        return Blades(0.8f, Mix("stone", "sky", 0.4f), 4).PaintFacing("white", UP, 60);
    });
    book.Add("Models/Props/Drift", [] {
        return Rock({0.8f, 0.35f, 0.7f}, Mix("white", "sky", 0.2f), "white", 0, 11);
    });
    book.Add("Models/Props/Sinter", [] {
        return Rock({0.6f, 0.3f, 0.55f}, "cream", Mix("gold", "cream", 0.4f), 0, 12);
    });
    book.Add("Models/Props/Cinder", [] {
        return Rock({0.6f, 0.45f, 0.6f}, "basalt", "stone", 0, 9);
    });
});

}  // namespace
}  // namespace kerfu::content
