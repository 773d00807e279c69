/*
 * Defines the six landscapes a track section can run through, each as a static Region that bundles
 * a ground profile, three function pointers and a few settings. The paint function picks a colour
 * from a facet's steepness, distance, rise and noise; the scenery function draws a random piece
 * for a distance; the crag function turns given radii into a stone. Scenery and Crags in the
 * section model call the last two for whichever region covers a spot. None of these functions
 * keeps state: their randomness comes from the Random or seed passed in.
 */
#include "recipes/track/region.h"

#include "recipes/track/flora.h"

namespace kerfu::content {
namespace {

constexpr float BANK_TOP = 27;
/// Scenery beyond this is too far away to need more than its outline.
constexpr float NEAR_SCENERY = 42;

Colour PaintWoods(const Facet& facet) {
    // The noise shifts the limit, so the edge between bare slope and grass is ragged: patch -1
    // gives 21 degrees, patch 1 gives 65.
    if (facet.steepness > 43 + facet.patch * 22)
        return Mix(Mix("clay", "grass", 0.22f), "sand", 0.2f + facet.patch * 0.3f);
    const float shade = Ramp(14, 50, facet.offCentre) * 0.45f;
    return Mix("grass", "pine", glm::clamp(0.12f + shade + facet.patch * 0.3f, 0.0f, 1.0f));
}

// Seed, size and kind are drawn before any branch, so a call makes three draws whichever piece it
// returns. The caller passes one Random from spot to spot; a draw made in only one branch would
// shift the later pieces in the section.
Mesh WoodsScenery(Random& random, float offCentre) {
    const int detail = offCentre < NEAR_SCENERY ? 1 : 0;
    const int seed = random.Index(100);
    const float size = random.Range(0.8f, 1.4f);
    const float kind = random.Range(0, 1);
    if (kind < 0.07f) return Rock(Vec3(4, 4.5f, 4) * size, "stone", "grass", 1, seed);
    if (kind < 0.13f) return Broadleaf(8 * size, "rose", 0, seed);
    // The kind also sets the tint: between 0.13 and 0.27 it serves directly as the share of gold,
    // so moving these limits changes the colours too.
    if (kind < 0.27f) return Broadleaf(8 * size, Mix("grass", "gold", kind), 0, seed);
    return Conifer(10.5f * size, Mix("pine", "ocean", (1 - kind) * 0.25f), detail, seed);
}

Colour PaintGorge(const Facet& facet) {
    if (facet.steepness > 30) {
        const Colour strata[] = {"clay", Mix("clay", "sand", 0.6f), Mix("clay", "bark", 0.3f),
                                 Mix("clay", "rose", 0.25f)};
        // Bands of 3.4 m repeat every 13.6 m: a rise of 10 m gives 2, the bark mix, and 15 m wraps
        // round to 0. A negative rise would give a negative index, hence the max.
        return strata[static_cast<int>(std::max(facet.rise, 0.0f) / 3.4f) % 4];
    }
    const Colour ground =
        Mix("sand", "clay", Ramp(10, 24, facet.offCentre) * 0.3f + 0.14f + facet.patch * 0.14f);
    // Grass grows only past the climb of the Gorge's bank, which reaches 13 m at 26 m out, and
    // there only where the noise is above 0.2.
    return facet.offCentre > BANK_TOP && facet.patch > 0.2f ? Mix(ground, "grass", 0.5f) : ground;
}

Mesh GorgeScenery(Random& random, float offCentre) {
    const int seed = random.Index(100);
    const float size = random.Range(0.7f, 1.5f);
    const float kind = random.Range(0, 1);
    if (kind < 0.35f) return Hoodoo(3 * size, 12 * size, 1, seed);
    // Beyond NEAR_SCENERY these kinds fall through to the rock below, which then takes everything
    // from 0.35 up instead of from 0.65.
    if (kind < 0.65f && offCentre < NEAR_SCENERY) return Saguaro(5 * size, 0);
    return Rock(Vec3(4, 3, 4) * size, "clay", "sand", 1, seed);
}

Colour PaintAsh(const Facet& facet) {
    if (facet.steepness > 38 + facet.patch * 12)
        return Mix("basalt", "stone", 0.4f + facet.patch * 0.3f);
    const Colour ash = Mix("stone", "sand", 0.16f).Lighter(0.16f);
    const float shade = Ramp(14, 40, facet.offCentre) * 0.4f;
    return Mix(ash, "basalt", glm::clamp(0.08f + shade + facet.patch * 0.3f, 0.0f, 1.0f));
}

Mesh WoodsCrag(Vec3 radii, int seed) {
    return Rock(radii, Mix("stone", "cream", 0.25f), "grass", 1, seed);
}

Mesh GorgeCrag(Vec3 radii, int seed) {
    return Rock(radii, Mix("clay", "rose", 0.12f), "sand", 1, seed);
}

Mesh AshCrag(Vec3 radii, int seed) {
    return BasaltColumns(radii.x, radii.y * 1.2f, 0, seed);
}

// The distance goes unnamed because no piece here depends on it; the parameter must stay for the
// function to fit Region::scenery.
Mesh AshScenery(Random& random, float) {
    const int seed = random.Index(100);
    const float size = random.Range(0.7f, 1.5f);
    const float kind = random.Range(0, 1);
    if (kind < 0.35f) return BasaltColumns(4 * size, 9 * size, 0, seed);
    if (kind < 0.55f) return Snag(9 * size, 0, seed);
    if (kind < 0.75f) return Crystals(5.5f * size, kind < 0.68f ? "plum" : "teal", 1, seed);
    return Rock(Vec3(3, 5, 3) * size, "basalt", "stone", 0, seed);
}

/// Terraced banks: rows of vines, then stubble, then vines again.
Colour PaintVines(const Facet& facet) {
    if (facet.steepness > 40 + facet.patch * 15) return Mix("clay", "sand", 0.3f);
    if (facet.offCentre > 17) {
        const Colour rows[] = {Mix("grass", "pine", 0.3f), Mix("gold", "sand", 0.45f),
                               Mix("grass", "gold", 0.35f)};
        return rows[static_cast<int>(std::max(facet.rise, 0.0f) / 2.6f) % 3];
    }
    const Colour stubble = Mix(Mix("grass", "gold", 0.45f), "sand", 0.15f);
    return Mix(stubble, "clay", glm::clamp(0.1f + facet.patch * 0.25f, 0.0f, 1.0f));
}

Mesh VinesScenery(Random& random, float offCentre) {
    const int seed = random.Index(100);
    const float size = random.Range(0.8f, 1.3f);
    const float kind = random.Range(0, 1);
    if (kind < 0.45f) return Cypress(11 * size, 0, seed);
    if (kind < 0.75f) return Olive(6 * size, 0, seed);
    if (kind < 0.85f && offCentre < NEAR_SCENERY) {
        return Lathe({{2.2f, -1}, {2, 1.4f}, {1.2f, 2.6f}, {0, 3}}, 6).Paint("gold").Speckle(0.1f);
    }
    return Rock(Vec3(3.5f, 2.5f, 3.5f) * size, Mix("stone", "cream", 0.4f), "grass", 0, seed);
}

Mesh VinesCrag(Vec3 radii, int seed) {
    return Rock(radii * Vec3(1, 0.7f, 1), Mix("cream", "stone", 0.35f), "grass", 1, seed);
}

/// Old snow on the volcano's shoulder, blue in its hollows, with rock showing on the steeps.
Colour PaintFrost(const Facet& facet) {
    if (facet.steepness > 36 + facet.patch * 14)
        return Mix("stone", "basalt", 0.2f + facet.patch * 0.2f);
    const float shade = Ramp(12, 44, facet.offCentre) * 0.35f;
    return Mix("white", "sky", glm::clamp(0.1f + shade + facet.patch * 0.2f, 0.0f, 0.7f));
}

Mesh FrostScenery(Random& random, float offCentre) {
    const int detail = offCentre < NEAR_SCENERY ? 1 : 0;
    const int seed = random.Index(100);
    const float size = random.Range(0.8f, 1.4f);
    const float kind = random.Range(0, 1);
    if (kind < 0.15f) return Crystals(7 * size, "sky", 0, seed);
    if (kind < 0.3f) {
        return Rock(Vec3(4, 5, 4) * size, Mix("stone", "basalt", 0.3f), "white", 1, seed);
    }
    return SnowFir(11 * size, detail, seed);
}

Mesh FrostCrag(Vec3 radii, int seed) {
    return Rock(radii, Mix("stone", "sky", 0.25f), "white", 1, seed);
}

/// Crust of the hot springs: cream terraces, stained gold and rust where the water runs.
Colour PaintSprings(const Facet& facet) {
    if (facet.steepness > 32) {
        const Colour crust[] = {"cream", Mix("cream", "gold", 0.35f), Mix("cream", "clay", 0.4f)};
        return crust[static_cast<int>(std::max(facet.rise, 0.0f) / 1.8f) % 3];
    }
    const Colour ground = Mix("white", "cream", 0.55f + facet.patch * 0.3f);
    if (facet.patch > 0.4f) return Mix(ground, Mix("gold", "sand", 0.5f), 0.45f);
    return facet.patch < -0.45f ? Mix(ground, "teal", 0.2f) : ground;
}

Mesh SpringsScenery(Random& random, float offCentre) {
    const int seed = random.Index(100);
    const float size = random.Range(0.7f, 1.4f);
    const float kind = random.Range(0, 1);
    if (kind < 0.4f) return SinterCone(4 * size, 5 * size, 0);
    if (kind < 0.7f) return Tufa(2.5f * size, 10 * size, 0, seed);
    if (kind < 0.82f && offCentre < NEAR_SCENERY) return Crystals(3 * size, "gold", 0, seed);
    return Snag(8 * size, 0, seed).Paint(Mix("cream", "stone", 0.4f));
}

Mesh SpringsCrag(Vec3 radii, int seed) {
    return Rock(radii, Mix("cream", "clay", 0.2f), Mix("gold", "cream", 0.5f), 1, seed);
}

}  // namespace

// clang-format off
const Region& Woods() {
    // Built on the first call and kept until the program ends, so a plan may hold a pointer to it.
    // Curve points are {metres out, metres up}: flat to 13.5, steepest on the bank between 24 and
    // 26, then hills out to 125. The density of 0.95 puts a piece about every 1.05 m.
    static const Region region{"Woods",
        {{13.5f, 0}, {16, 0.5f}, {18, 1.3f}, {20, 2.6f}, {22, 4.2f}, {24, 6}, {26, 9}, {28, 9.8f},
         {38, 13}, {56, 24}, {68, 31}, {82, 34}, {100, 28}, {125, 8}},
        PaintWoods, Mix("sand", "cream", 0.15f), WoodsCrag, WoodsScenery, 0.95f};
    return region;
}

const Region& Gorge() {
    // With a stream material set, HasStreams is true for sections that stay in this region. The
    // density of 0.3 spaces scenery about 3.3 m apart.
    static const Region region{"Gorge",
        {{13.5f, 0}, {16, 0.4f}, {18, 1.1f}, {20, 2.4f}, {22, 4.6f}, {24, 8.5f}, {26, 13},
         {28, 13.5f}, {38, 15}, {46, 28}, {68, 30}, {82, 38}, {100, 34}, {125, 12}},
        PaintGorge, Mix("sand", "cream", 0.7f), GorgeCrag, GorgeScenery, 0.3f, "Materials/Water"};
    return region;
}

const Region& Ash() {
    // The lava path is compared as text in FluidObject to choose the scrolling material, so a
    // change of spelling here would turn its streams over to the water flow.
    static const Region region{"Ash",
        {{13.5f, 0}, {16, 0.5f}, {18, 1.3f}, {20, 2.6f}, {22, 4.2f}, {24, 6.4f}, {26, 8.5f},
         {32, 8.5f}, {46, 15}, {56, 25}, {68, 29}, {82, 38}, {100, 26}, {125, 6}},
        PaintAsh, Mix("stone", "cream", 0.62f), AshCrag, AshScenery, 0.5f, "Materials/Lava"};
    return region;
}

const Region& Vines() {
    // No stream material is given, so streams stays empty and sections here get neither a Streams
    // node nor its fluid object.
    static const Region region{"Vines",
        {{13.5f, 0}, {16, 0.4f}, {18, 1}, {20, 2}, {22, 3.4f}, {24, 5}, {26, 7.5f}, {28, 8.2f},
         {34, 9}, {40, 14}, {50, 15}, {60, 21}, {74, 23}, {92, 30}, {125, 10}},
        PaintVines, Mix("sand", "clay", 0.2f), VinesCrag, VinesScenery, 0.6f};
    return region;
}

const Region& Frost() {
    // The name is more than a label: Spot joins it to Tree, Verge or Cover to form the symbol of a
    // prop rule, here FrostTree, so renaming a region breaks that link.
    static const Region region{"Frost",
        {{13.5f, 0}, {16, 0.6f}, {18, 1.5f}, {20, 2.8f}, {22, 4.5f}, {24, 6.5f}, {26, 9.5f},
         {28, 10.5f}, {38, 14}, {52, 26}, {66, 36}, {82, 44}, {100, 36}, {125, 14}},
        PaintFrost, Mix("sky", "white", 0.45f), FrostCrag, FrostScenery, 0.8f};
    return region;
}

const Region& Springs() {
    static const Region region{"Springs",
        {{13.5f, 0}, {16, 0.4f}, {18, 1.1f}, {20, 2.2f}, {22, 3.8f}, {24, 5.8f}, {26, 8},
         {30, 8.6f}, {40, 12}, {50, 20}, {64, 24}, {80, 32}, {100, 27}, {125, 8}},
        PaintSprings, Mix("sand", "clay", 0.3f), SpringsCrag, SpringsScenery, 0.3f,
        "Materials/Water"};
    return region;
}
// clang-format on

}  // namespace kerfu::content
