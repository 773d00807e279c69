// What the doll has made of the cave: a rug, a gym, nests, a glider stand and the prize wheel.

#include "recipes/cave/cave_plan.h"

namespace kerfu::content {
namespace {

// The profile has an edge wherever the colour changes, so each ring of faces falls wholly inside
// one colour. The ring between 0.85 and 0.72 has its face centres near 0.78 of the radius, inside
// the 0.71 to 0.84 band, and turns cream. Move a profile point and the matching limits below must
// move with it, or the band turns patchy.
Mesh Rug(float radius, Colour first, Colour second) {
    Mesh rug = Lathe({{radius, 0},
                      {radius, 0.05f},
                      {radius * 0.85f, 0.051f},
                      {radius * 0.72f, 0.052f},
                      {radius * 0.42f, 0.053f},
                      {radius * 0.3f, 0.054f},
                      {0, 0.055f}},
                     16);
    return rug.PaintFaces([=](const Face& face) {
        const float share = glm::length(face.Centre()) / radius;
        const bool isBand = (share > 0.71f && share < 0.84f) || (share > 0.29f && share < 0.41f);
        return isBand ? Colour("cream") : share > 0.8f ? second : first;
    });
}

// The pole ends at 2.4, inside the bowl, which spans 2.15 to 2.65. Lamps() in the cave's room puts
// its light at TORCH_HEIGHT + 0.3, just above the bowl, so a new shape should keep its flame
// there.
Mesh Torch() {
    return Tube({{0, 0, 0}, {0.05f, 1.3f, 0}, {0, TORCH_HEIGHT - 0.3f, 0}}, 0.08f).Paint("bark") +
           Lathe({{0.08f, -0.45f}, {0.24f, -0.1f}, {0.27f, 0.05f}, {0, 0}}, 7)
               .Paint("basalt")
               .Move(UP * (TORCH_HEIGHT - 0.1f)) +
           Blob({0.35f, 0.2f, 0.35f}, 0.2f, 1, 0).Paint("stone");
}

// The last profile point is lower than the rim, 1.1 against 1.15, which sinks the lid a little
// into the barrel.
Mesh Barrel() {
    return Lathe({{0.42f, 0}, {0.53f, 0.35f}, {0.53f, 0.8f}, {0.42f, 1.15f}, {0, 1.1f}}, 10)
        .Paint("clay")
        .PaintBand("basalt", UP, 0.2f, 0.3f)
        .PaintBand("basalt", UP, 0.85f, 0.95f);
}

// One side is built at z = 0.5 and repeated around the box by Radial. The crate is lifted by half
// its height before it is scaled, so its base stays on the ground at any size and its top comes to
// `size`. Stacking relies on that.
Mesh Crate(float size) {
    const Mesh slat = Box({1.25f, 0.14f, 0.06f}).Rotate({0, 0, 45}).Move({0, 0, 0.5f});
    const Mesh rail = Box({1.04f, 0.14f, 0.08f}).Move({0, 0.44f, 0.5f}) +
                      Box({1.04f, 0.14f, 0.08f}).Move({0, -0.44f, 0.5f});
    return (Box(Vec3(1), 0.03f).Paint("clay") + (slat + rail).Radial(4).Paint("sand"))
        .Move(UP * 0.5f)
        .Scale(size);
}

Mesh Hoard() {
    Mesh hoard = Blob({0.9f, 0.45f, 0.8f}, 0.15f, 9).Speckle(0.2f);
    Random random(3);
    for (int i = 0; i < 14; ++i) {
        // The direction serves twice: it tilts the coin away from upright and chooses its place on
        // the heap. Height falls with distance from the middle, from 0.42 at the centre to 0.22 at
        // a distance of 0.5, so that the coins follow the slope of the blob.
        const Vec3 way = random.Direction();
        hoard += Cylinder(0.16f, 0.05f, 7)
                     .Aim(UP + way * 0.6f)
                     .Move({way.x * 1.15f, 0.42f - 0.4f * std::hypot(way.x, way.z), way.z});
    }
    return hoard.Paint(Colour("gold").Lighter(0.15f)).Speckle(0.15f);
}

// Mirror works on the mesh itself and keeps the first weight beside its reflection, hence the copy
// of the const mesh. The weights have a radius of 0.42 but are lifted only 0.4, so they press
// slightly into the ground.
Mesh Barbell() {
    const Mesh weight = Blob({0.2f, 0.42f, 0.42f}, 0.08f, 2).Paint("basalt").Move({0.75f, 0, 0});
    return (weight.Copy().Mirror() + Tube({{-1.05f, 0, 0}, {1.05f, 0, 0}}, 0.055f).Paint("sand"))
        .Move(UP * 0.4f);
}

// The rope runs up to y = 8 on purpose. Where the bag hangs, 9.2 from the centre, the smooth roof
// is about 7.2 high, so the rope's end is hidden in the rock. Nearer the centre the roof is higher
// and the rope may need to be longer.
Mesh PunchBag() {
    return Capsule(0.38f, 1.6f, 9)
               .Paint("lava")
               .PaintBand("cream", UP, 0.25f, 0.42f)
               .PaintBand("cream", UP, -0.42f, -0.25f)
               .Move(UP * 2.0f) +
           Tube({{0, 2.7f, 0}, {0, 8, 0}}, 0.035f, 4).Paint("sand");
}

/// A string of pennants between two points.
Mesh Bunting(Vec3 from, Vec3 to, int count) {
    const std::array<Colour, 4> colours = {"teal", "gold", "rose", "cream"};
    // The sag is a parabola, zero at both ends and deepest in the middle, where 2.6 * 0.5 * 0.5
    // lowers the rope by 0.65.
    const auto along = [&](float t) { return glm::mix(from, to, t) - UP * 2.6f * t * (1 - t); };
    Mesh flags;
    Path rope;
    // There is one more rope point than there are flags, so the last round adds only the rope's
    // end. `count` has to be at least 1, because every position is divided by it. A flag takes 80%
    // of its step, which leaves a gap before the next.
    for (int i = 0; i <= count; ++i) {
        const float t = float(i) / float(count);
        const float next = t + 0.8f / float(count);
        rope.push_back(along(t));
        if (i < count)
            flags.AddTriangle(along(t), along(next), along((t + next) / 2) - UP * 0.5f,
                              colours[i % 4]);
    }
    return flags.TwoSided() + Tube(rope, 0.02f, 3).Paint("cream");
}

// Stands on y = 0 with a flat top at `height`, so whatever goes on it is raised by that much, or
// the plinth is lowered instead, as the nest's recipe does.
Mesh Plinth(float radius, float height) {
    return Lathe(
               {{radius * 1.2f, 0}, {radius * 0.92f, height * 0.6f}, {radius, height}, {0, height}},
               9)
        .Jitter(0.05f)
        .Paint("stone")
        .PaintFacing(Colour("stone").Lighter(0.2f), UP, 30);
}

Mesh Nest() {
    Mesh nest = Torus(0.52f, 0.17f, 10, 5).Jitter(0.04f).Paint("sand").Move(UP * 0.12f);
    Random random(8);
    for (int i = 0; i < 22; ++i) {
        // 22 steps of 16.4 degrees go once round the nest. Each twig spans 55 degrees, more than
        // three steps, and its ends differ in radius and height, so that neighbours cross and look
        // woven.
        const float bearing = 16.4f * i;
        const Path twig = {At(bearing, random.Range(0.55f, 0.8f), random.Range(0.05f, 0.3f)),
                           At(bearing + 55, random.Range(0.55f, 0.85f), random.Range(0.1f, 0.35f))};
        nest += Tube(twig, 0.035f, 3).Paint(i % 2 ? "bark" : "gold");
    }
    return nest;
}

// Holds no wheel: that is a model of its own, in separate parts. Legs and post stay behind z = 0,
// and only the top of the post bends forward, to z = 0.15.
Mesh WheelStand() {
    const Mesh leg = Tube({{1.3f, 0, -0.45f}, {0, 2.4f, -0.3f}}, 0.13f, 5).Paint("bark");
    return leg.Copy().Mirror() +
           Box({3.2f, 0.25f, 1}, 0.05f).Paint("clay").Move({0, 0.12f, -0.4f}) +
           Tube({{0, 2.4f, -0.35f}, {0, 4.3f, -0.35f}, {0, 4.35f, 0.15f}}, 0.09f, 5).Paint("bark");
}

/// Faces +z, with a wedge centred on each eighth of a turn from the top.
Mesh Wheel() {
    constexpr float RADIUS = 1.62f;
    const std::array<Colour, 4> colours = {"teal", "plum", "ocean", "rose"};
    // Aimed backwards so that the disc's front lies at z = 0. The wedges then need only a lift of
    // 0.01 to show in front of it without flickering.
    Mesh wheel = Cylinder(RADIUS, 0.2f, 24).Aim(-FORWARD).Paint("bark");
    for (int i = 0; i < 8; ++i) {
        // Wedge 0 runs from 67.5 to 112.5 degrees, centred on 90, the top; wedge 1 is centred on
        // 135. The arc alone is no slice, so the hub's point is added to close it. With four
        // colours for eight wedges, opposite ones match.
        Outline wedge = ArcOutline(RADIUS, 67.5f + 45.0f * i, 112.5f + 45.0f * i, 3);
        wedge.emplace_back(0, 0);
        wheel += Polygon(wedge).Paint(colours[i % 4]).Move(FORWARD * 0.01f);
        // Multiples of 45 degrees are the middles of the wedges, not their borders, so each bulb
        // marks a wedge.
        const Vec2 bulb = Polar(45.0f * i, RADIUS + 0.06f);
        wheel += Geosphere(0.06f, 0).Paint("white").Move({bulb.x, bulb.y, 0.12f});
    }
    wheel += Torus(RADIUS + 0.06f, 0.12f, 24, 6).Aim(FORWARD).Paint("gold").Speckle(0.08f);
    return wheel + Ellipsoid({0.3f, 0.14f, 0.3f}, 12, 4).Aim(FORWARD).Paint("gold") +
           Puff(StarOutline(0.2f, 0.1f), 0.1f).Paint("ember").Move(FORWARD * 0.15f);
}

// Points straight up from the wheel's centre. Its lower end, at 0.275, is inside the hub's radius
// of 0.3, and its peg sits at 1.62, the radius of the wheel.
Mesh WheelRod() {
    return Box({0.045f, 1.35f, 0.05f}).Paint("cream").Move({0, 0.95f, 0.02f}) +
           Cylinder(0.055f, 0.3f, 6).Aim(FORWARD).Paint("cream").Move({0, 1.62f, 0});
}

/// Hangs from the origin.
Mesh WheelArm() {
    return Extrude(Symmetric({{0, -0.52f}, {0.2f, -0.05f}, {0.16f, 0.12f}, {0, 0.2f}}), 0.1f,
                   0.025f)
               .Paint("lava") +
           Geosphere(0.07f, 0).Paint("gold").Move(FORWARD * 0.06f);
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Cave/Nest",
             [] { return Nest() + Plinth(0.66f, 1.6f).Speckle(0.08f).Move(UP * -1.6f); });
    // Wheel, rod and arm are added under names instead of being summed into one mesh, so they stay
    // separate parts.
    book.Add("Models/Cave/Wheel", [] {
        return Model().Add("Wheel", Wheel()).Add("Rod", WheelRod()).Add("Arm", WheelArm());
    });
    // Water that seeps through the roof by the barrel, a drop at a time, into a puddle.
    book.Add("Models/Cave/Seep", [] {
        return Model()
            .Add("Drop", Ellipsoid({0.05f, 0.08f, 0.05f}, 6, 4).Paint(Colour("sky").Lighter(0.5f)))
            .Add("Puddle", Lathe({{0.42f, 0}, {0.36f, 0.012f}, {0, 0.014f}}, 14).Paint("ocean"));
    });
    book.Add("Images/Icons/Play", [] {
        // The first point is repeated at the end so that the stroke goes round all three corners.
        // The wide ink stroke is drawn first and the narrower white one over it, which leaves an
        // ink rim.
        const Outline arrow = {{-0.42f, -0.55f}, {0.58f, 0}, {-0.42f, 0.55f}, {-0.42f, -0.55f}};
        return Image(128, 128)
            .Draw(Filled(arrow) | Stroke(arrow, 0.56f), "ink")
            .Draw(Filled(arrow) | Stroke(arrow, 0.3f), "white");
    });
});

}  // namespace

// Everything here becomes one mesh that the room's recipe lights and bakes, so only things that
// stay put belong in it. A Rotate before Placed turns a piece on its own spot, on top of the turn
// that faces it to the camera.
Mesh Furnishings() {
    Mesh all = Placed(Rug(1.6f, "teal", "ocean"), 0, 7.4f) +
               Placed(Rug(1.35f, "lava", "ember"), -70, 7.6f);
    for (const float bearing : TORCH_BEARINGS) all += Placed(Torch(), bearing, TORCH_DISTANCE);
    all += Placed(Hoard(), 21, 9.8f) + Placed(Barrel(), -21, 10.6f) + Placed(Crate(1.1f), -33, 10) +
           Placed(Crate(0.7f).Rotate({0, 25, 0}), -33, 10, 1.1f) +
           Placed(Barbell().Rotate({0, 25, 0}), -61, 9) + Placed(PunchBag(), -82, 9.2f) +
           Placed(Barrel(), 100, 10.8f) + Placed(Crate(1), 144, 10.2f) +
           Placed(Crate(0.8f), 147, 9) + Placed(Hoard(), -140, 9.6f) +
           Placed(Barrel(), -110, 10.8f);
    all += Placed(Plinth(1.5f, 0.55f), 125, 9) +
           Placed(Tube({{0, 0, 0}, {0, 1.6f, 0}}, 0.07f).Paint("bark"), 125, 9);
    all += Placed(WheelStand(), -125, 9);
    all += Tube({{-3.7f, 3.1f, 10.2f}, {-3.7f, 8, 10.2f}}, 0.025f, 4)
               .Paint("sand");  // The glider hangs on it.
    // Each string spans 46 degrees, so the first ends at -104, where the second begins. The rope
    // runs straight between its ends, and so comes in from 11.4 to about 10.5 from the centre
    // halfway along. The ends, at 5.4, are just under the smooth roof, which is about 5.6 high
    // there.
    for (const float bearing : {-150.0f, -104.0f, 38.0f, 104.0f}) {
        all += Bunting(At(bearing, 11.4f, 5.4f), At(bearing + 46, 11.4f, 5.4f), 14);
    }
    return all;
}

}  // namespace kerfu::content
