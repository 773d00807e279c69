#include "recipes/track/region.h"

#include "recipes/track/flora.h"

namespace kerfu::content {
namespace {

constexpr float BANK_TOP = 27;
/// Scenery beyond this is too far away to need more than its outline.
constexpr float NEAR_SCENERY = 42;

Colour PaintWoods(const Facet& facet) {
    if (facet.steepness > 43 + facet.patch * 22)
        return Mix(Mix("clay", "grass", 0.22f), "sand", 0.2f + facet.patch * 0.3f);
    const float shade = Ramp(14, 50, facet.offCentre) * 0.45f;
    return Mix("grass", "pine", glm::clamp(0.12f + shade + facet.patch * 0.3f, 0.0f, 1.0f));
}

Mesh WoodsScenery(Random& random, float offCentre) {
    const int detail = offCentre < NEAR_SCENERY ? 1 : 0;
    const int seed = random.Index(100);
    const float size = random.Range(0.8f, 1.4f);
    const float kind = random.Range(0, 1);
    if (kind < 0.07f) return Rock(Vec3(4, 4.5f, 4) * size, "stone", "grass", 1, seed);
    if (kind < 0.13f) return Broadleaf(8 * size, "rose", 0, seed);
    if (kind < 0.27f) return Broadleaf(8 * size, Mix("grass", "gold", kind), 0, seed);
    return Conifer(10.5f * size, Mix("pine", "ocean", (1 - kind) * 0.25f), detail, seed);
}

Colour PaintGorge(const Facet& facet) {
    if (facet.steepness > 30) {
        const Colour strata[] = {"clay", Mix("clay", "sand", 0.6f), Mix("clay", "bark", 0.3f),
                                 Mix("clay", "rose", 0.25f)};
        return strata[static_cast<int>(std::max(facet.rise, 0.0f) / 3.4f) % 4];
    }
    const Colour ground =
        Mix("sand", "clay", Ramp(10, 24, facet.offCentre) * 0.3f + 0.14f + facet.patch * 0.14f);
    return facet.offCentre > BANK_TOP && facet.patch > 0.2f ? Mix(ground, "grass", 0.5f) : ground;
}

Mesh GorgeScenery(Random& random, float offCentre) {
    const int seed = random.Index(100);
    const float size = random.Range(0.7f, 1.5f);
    const float kind = random.Range(0, 1);
    if (kind < 0.35f) return Hoodoo(3 * size, 12 * size, 1, seed);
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

Mesh AshScenery(Random& random, float) {
    const int seed = random.Index(100);
    const float size = random.Range(0.7f, 1.5f);
    const float kind = random.Range(0, 1);
    if (kind < 0.35f) return BasaltColumns(4 * size, 9 * size, 0, seed);
    if (kind < 0.55f) return Snag(9 * size, 0, seed);
    if (kind < 0.75f) return Crystals(5.5f * size, kind < 0.68f ? "plum" : "teal", 1, seed);
    return Rock(Vec3(3, 5, 3) * size, "basalt", "stone", 0, seed);
}

}  // namespace

// clang-format off
const Region& Woods() {
    static const Region region{"Woods",
        {{13.5f, 0}, {16, 0.5f}, {18, 1.3f}, {20, 2.6f}, {22, 4.2f}, {24, 6}, {26, 9}, {28, 9.8f},
         {38, 13}, {56, 24}, {68, 31}, {82, 34}, {100, 28}, {125, 8}},
        PaintWoods, Mix("sand", "cream", 0.15f), WoodsCrag, WoodsScenery, 0.95f};
    return region;
}

const Region& Gorge() {
    static const Region region{"Gorge",
        {{13.5f, 0}, {16, 0.4f}, {18, 1.1f}, {20, 2.4f}, {22, 4.6f}, {24, 8.5f}, {26, 13},
         {28, 13.5f}, {38, 15}, {46, 28}, {68, 30}, {82, 38}, {100, 34}, {125, 12}},
        PaintGorge, Mix("sand", "cream", 0.7f), GorgeCrag, GorgeScenery, 0.3f, "Materials/Water"};
    return region;
}

const Region& Ash() {
    static const Region region{"Ash",
        {{13.5f, 0}, {16, 0.5f}, {18, 1.3f}, {20, 2.6f}, {22, 4.2f}, {24, 6.4f}, {26, 8.5f},
         {32, 8.5f}, {46, 15}, {56, 25}, {68, 29}, {82, 38}, {100, 26}, {125, 6}},
        PaintAsh, Mix("stone", "cream", 0.62f), AshCrag, AshScenery, 0.5f, "Materials/Lava"};
    return region;
}
// clang-format on

}  // namespace kerfu::content
