/*
 * Builds trees, cacti, rocks and mineral formations as coloured meshes from lathed outlines, tubes
 * and lumpy blobs. Parts that need their own colours are painted before they are merged, and the
 * speckle goes over the result. Sizes are mostly fractions of the height or radius passed in, so a
 * shape keeps its proportions at any scale. Nothing is shared between calls: variation comes from
 * the seed, where there is one, and detail sets the number of sides and parts.
 */
#include "recipes/track/flora.h"

namespace kerfu::content {
namespace {

/// How far things reach into the ground.
constexpr float FOOTING = 1.5f;

// The second coordinate of the flat point becomes z, so the angle turns about the upright axis.
Vec3 Around(float degrees, float radius, float y) {
    const Vec2 point = Polar(degrees, radius);
    return {point.x, y, point.y};
}

}  // namespace

// The outline stays off the axis, which leaves the top open. The trees here hide it in their
// foliage: a conifer's trunk ends at 0.3 of its height, while the lowest tier starts at 0.16.
Mesh Trunk(float radius, float height, int sides) {
    return Lathe({{radius * 1.3f, -FOOTING}, {radius * 0.7f, height}}, sides);
}

Mesh Conifer(float height, Colour needles, int detail, int seed) {
    const int tiers = 2 + detail;
    const int sides = 5 + detail;
    Mesh tree = Trunk(height * 0.045f, height * 0.3f, 3 + detail).Paint("bark");
    for (int i = 0; i < tiers; ++i) {
        const float t = static_cast<float>(i) / tiers;
        const float bottom = height * Lerp(0.16f, 0.9f, t);
        // Tier bases lie 0.74 / tiers apart, so each tip overlaps the next base by 0.2 of the
        // height. The last tip would come to 1.1 times the height, which the min cuts back to the
        // height asked for.
        const float top = std::min(height, bottom + height * (0.2f + 0.74f / tiers));
        Outline profile{{height * Lerp(0.27f, 0.07f, t), bottom}, {0, top}};
        // Close up, a first point on the axis closes the underside of the tier. The lower levels
        // leave it open and save the faces.
        if (detail == 2) profile.insert(profile.begin(), {0, bottom + height * 0.03f});
        tree += Lathe(profile, sides)
                    .Rotate({0, 37.0f * (i + seed), 0})
                    .Paint(Mix(needles, "grass", t * 0.35f));
    }
    return tree.Jitter(height * 0.012f, seed).Speckle(0.05f, seed);
}

Mesh Broadleaf(float height, Colour leaves, int detail, int seed) {
    const Vec3 crown = Vec3(0.36f, 0.32f, 0.36f) * height;
    Mesh foliage = Blob(crown, 0.14f, seed, detail == 2 ? 1 : 0).Move(UP * height * 0.68f);
    for (int i = 0; i < detail; ++i) {
        foliage += Blob(crown * 0.6f, 0.12f, seed + i + 1, 0)
                       .Move(Around(70.0f * seed + 160.0f * i, height * 0.28f, height * 0.5f));
    }
    // The leaves are coloured before the trunk joins them, or the gradient would run over the bark
    // too.
    foliage.PaintByHeight(
        {{height * 0.35f, leaves.Darker(0.18f)}, {height, leaves.Lighter(0.15f)}});
    return (Trunk(height * 0.055f, height * 0.55f, 3 + detail).Paint("bark") + foliage)
        .Speckle(0.05f, seed);
}

Mesh Snag(float height, int detail, int seed) {
    Random random(seed);
    const int sides = detail == 2 ? 5 : 3;
    const float radius = height * 0.06f;
    Mesh tree = Tube({{0, -FOOTING, 0}, {radius, height * 0.45f, 0}, {-radius, height, radius}},
                     {{0, radius * 1.4f}, {1, radius * 0.15f}}, sides);
    for (int i = 0; i < 2 + detail; ++i) {
        const float angle = 137.0f * i + 50.0f * seed;
        const float fork = height * (0.3f + 0.12f * i);
        // One draw per branch, in order, gives the first branches the same reach at every detail,
        // so the tree keeps its shape when the level changes.
        const float reach = height * random.Range(0.2f, 0.3f);
        Path branch{UP * fork, Around(angle, reach * 1.2f, fork + reach * 1.3f)};
        // The extra point makes the branch run outward first and then turn up. Its ends are the
        // same as those of the straight branch.
        if (detail == 2) branch.insert(branch.begin() + 1, Around(angle, reach, fork + reach / 2));
        tree += Tube(branch, {{0, radius * 0.6f}, {1, 0.0f}}, 3);
    }
    return tree.PaintByHeight({{0, Mix("bark", "basalt", 0.6f)}, {height, "stone"}}).Speckle();
}

Mesh Saguaro(float height, int detail) {
    const int sides = 3 + detail * 2;
    const float radius = height * 0.1f;
    Mesh cactus =
        Lathe({{radius * 0.85f, -FOOTING}, {radius, height * 0.9f}, {0, height}}, sides + 1);
    // x is the side and y the height at which the arm leaves the stem. At a height of 5 the left
    // arm starts at 1.5, reaches out 1.35 and ends at 3.15.
    for (const Vec2 arm : {Vec2(-1, 0.3f), Vec2(1, 0.45f)}) {
        const float x = arm.x * height * 0.27f;
        const float y = arm.y * height;
        cactus += Tube({{0, y, 0}, {x, y + radius * 0.5f, 0}, {x, y + height * 0.33f, 0}},
                       radius * 0.65f, std::min(sides, 5));
    }
    cactus.PaintByHeight({{0, "pine"}, {height, Mix("pine", "grass", 0.6f)}}).Speckle(0.08f);
    // Added after the gradient, so the flower keeps its own colour.
    if (detail == 2) cactus += Geosphere(radius * 0.55f, 0).Paint("rose").Move(UP * height);
    return cactus;
}

Mesh Rock(Vec3 radii, Colour colour, Colour top, int detail, int seed) {
    Mesh rock = detail == 0 ? Ellipsoid(radii, 5, 3).Jitter(radii.x * 0.12f, seed)
                            : Blob(radii, 0.2f, seed, detail - 1);
    // The centre is lifted by only 0.35 of the radius, which buries the rest: with radii.y at 2.5
    // the rock spans about -1.6 to 3.4.
    return rock.Move(UP * radii.y * 0.35f).Paint(colour).PaintFacing(top, UP, 32).Speckle(0.06f);
}

Mesh Hoodoo(float radius, float height, int detail, int seed) {
    const Outline profile =
        detail == 0 ? Outline{{1.3f, -0.3f}, {0.6f, 0.75f}, {1, 0.85f}, {0, 1}}
                    : Outline{{1.5f, -0.3f},  {0.95f, 0.2f},  {1.0f, 0.36f}, {0.68f, 0.52f},
                              {0.55f, 0.78f}, {1.05f, 0.84f}, {0.9f, 0.97f}, {0, 1}};
    // The outline is in units of radius and height, so the footing is 0.3 of the height rather
    // than FOOTING: 2.4 for a pillar of 8.
    return Lathe(profile, 4 + detail + detail / 2)
        .Scale({radius, height, radius})
        .PaintFaces([&](const Face& face) {
            // Back to outline units, so the limits match the heights in the detailed outline: 0.2
            // to 0.36 is one ring, 0.78 to 0.84 the underside of the cap. Jitter has to wait until
            // after this test.
            const float y = face.Centre().y / height;
            const bool pale = (y > 0.2f && y < 0.36f) || y > 0.84f;
            return pale ? Colour("sand") : Mix("clay", "bark", y > 0.78f ? 0.4f : 0.05f);
        })
        .Jitter(radius * 0.12f, seed)
        .Speckle();
}

Mesh BasaltColumns(float radius, float height, int detail, int seed) {
    Random random(seed);
    Mesh cluster;
    const float width = radius * (detail == 0 ? 0.55f : 0.42f);
    for (int i = 0; i < 3 + detail * 2; ++i) {
        // The middle column has the full height and takes no random draw; the others stay below
        // 0.8 of it.
        const float top = height * (i == 0 ? 1 : random.Range(0.3f, 0.8f));
        cluster += Lathe({{width, -FOOTING * 2}, {width, top}, {0, top}}, 4 + detail)
                       .Move(Around(137.0f * i, i == 0 ? 0 : radius * 0.62f, 0));
    }
    return cluster.Paint(Mix("basalt", "stone", 0.25f)).PaintFacing("stone", UP, 20).Speckle(0.07f);
}

Mesh Crystals(float height, Colour colour, int detail, int seed) {
    Mesh cluster;
    for (int i = 0; i < 2 + detail * 2; ++i) {
        // Lengths fall from 0.65 for the second crystal to 0.37 for the sixth, the last at detail
        // 2. The formula would turn negative from i = 11.
        const float length = height * (i == 0 ? 1 : 0.72f - 0.07f * i);
        // Built at unit length, then scaled and pointed. The first stands almost upright, while
        // the others lean about 35 degrees, since 0.7 out for 1 up is their slope.
        cluster += Lathe({{0.1f, -0.3f}, {0.19f, 0.72f}, {0, 1}}, 3 + detail)
                       .Scale(length)
                       .Aim(Around(137.0f * i + 40.0f * seed, i == 0 ? 0.1f : 0.7f, 1));
    }
    return cluster.PaintByHeight({{0, colour}, {height, colour.Lighter(0.55f)}}).Speckle(0.1f);
}

Mesh Cypress(float height, int detail, int seed) {
    const float radius = height * 0.16f;
    const Outline profile =
        detail == 0 ? Outline{{radius * 0.5f, height * 0.1f}, {radius, height * 0.35f}, {0, height}}
                    : Outline{{0, height * 0.08f},
                              {radius * 0.8f, height * 0.16f},
                              {radius, height * 0.4f},
                              {radius * 0.8f, height * 0.7f},
                              {radius * 0.3f, height * 0.93f},
                              {0, height}};
    Mesh crown = Lathe(profile, 5 + detail)
                     .Jitter(radius * 0.14f, seed)
                     .PaintByHeight({{0, Mix("pine", "ink", 0.3f)}, {height, "pine"}});
    return (Trunk(height * 0.03f, height * 0.2f, 3).Paint("bark") + crown).Speckle(0.05f, seed);
}

Mesh Olive(float height, int detail, int seed) {
    const Colour leaves = Mix("grass", "stone", 0.45f);
    const Vec3 crown = Vec3(0.5f, 0.26f, 0.45f) * height;
    Mesh tree = Tube({{0, -FOOTING, 0},
                      {height * 0.08f, height * 0.3f, 0},
                      {-height * 0.04f, height * 0.55f, height * 0.03f}},
                     {{0, height * 0.09f}, {1, height * 0.05f}}, 3 + detail)
                    .Paint(Mix("bark", "stone", 0.3f));
    Mesh foliage = Blob(crown, 0.18f, seed, detail == 2 ? 1 : 0).Move(UP * height * 0.72f);
    if (detail > 0) {
        foliage += Blob(crown * 0.55f, 0.15f, seed + 1, 0)
                       .Move(Around(60.0f * seed, height * 0.33f, height * 0.62f));
    }
    foliage.PaintByHeight({{height * 0.5f, leaves.Darker(0.15f)}, {height, leaves.Lighter(0.12f)}});
    return (tree + foliage).Speckle(0.06f, seed);
}

Mesh SnowFir(float height, int detail, int seed) {
    // Snow goes over the finished tree, trunk included. The upward faces come last, so they turn
    // white wherever the blotches fell.
    return Conifer(height, Mix("pine", "ocean", 0.3f), detail, seed)
        .PaintBlotches(Mix("white", "sky", 0.12f), height * 0.09f, 0.4f, seed)
        .PaintFacing("white", UP, 50);
}

Mesh Tufa(float radius, float height, int detail, int seed) {
    Random random(seed);
    Mesh stack;
    const int tiers = 2 + detail;
    float y = -FOOTING;
    for (int i = 0; i < tiers; ++i) {
        const float top = height * (i + 1) / tiers;
        const float r =
            radius * Lerp(1, 0.55f, static_cast<float>(i) / tiers) * random.Range(0.85f, 1.1f);
        stack +=
            Lathe({{r * 0.8f, y}, {r, Lerp(y, top, 0.7f)}, {r * 0.75f, top}, {0, top}}, 5 + detail)
                .Move({random.Range(-0.1f, 0.1f) * radius, 0, 0});
        // Each tier starts a little inside the one below, so no gap opens between them. With a
        // height of 8 and four tiers, the second starts at 1.36 and not at 2.
        y = top - height * 0.08f;
    }
    return stack.PaintByHeight({{0, Mix("cream", "clay", 0.3f)}, {height, "cream"}})
        .PaintFacing(Mix("gold", "cream", 0.4f), UP, 25)
        .Jitter(radius * 0.08f, seed)
        .Speckle(0.06f, seed);
}

Mesh SinterCone(float radius, float height, int detail) {
    const int sides = 5 + detail * 2;
    Mesh cone = Lathe({{radius, -FOOTING},
                       {radius * 0.75f, height * 0.4f},
                       {radius * 0.32f, height},
                       {radius * 0.22f, height * 0.92f},
                       {0, height * 0.9f}},
                      sides)
                    .PaintByHeight({{0, Mix("clay", "cream", 0.45f)}, {height, "cream"}})
                    .PaintBand(Mix("gold", "clay", 0.3f), UP, height * 0.35f, height * 0.45f);
    // Past the rim the outline drops to a nearly level floor, which is what this catches; the
    // flanks are too steep. It runs before the jitter tilts any faces.
    cone.PaintFacing("teal", UP, 20);
    return cone.Jitter(radius * 0.05f).Speckle(0.06f);
}

}  // namespace kerfu::content
