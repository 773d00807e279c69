/*
 * Builds the meshes of one track section and gathers them into a Model with named nodes.
 * SectionModel joins scenery, crags and arches into one mesh, takes the ground and collision from
 * the Terrain, and adds streams, lava and water only where the plan has them. The helpers ask the
 * Terrain for the height at each spot, so their pieces sit on the same ground.
 */
#include "recipes/track/section_model.h"

namespace kerfu::content {
namespace {

Mesh Scenery(const Terrain& terrain) {
    const SectionPlan& plan = terrain.plan;
    Random random(terrain.seed);
    Mesh scenery;
    float side = 1;
    for (float z = 1; z < plan.length - 1; side = -side) {
        // Thickest near the track, where it is seen largest.
        const float remoteness = random.Range(0, 1);
        // Raising the draw to the power 1.5 pulls pieces inward: a draw of 0.5 becomes 0.35 and
        // lands at about 52 m instead of 60.5.
        const float offCentre = Lerp(33, 88, remoteness * std::sqrt(remoteness));
        const Vec2 place(side * offCentre, z);
        const Region& region = terrain.RegionAt(place);
        scenery += region.scenery(random, offCentre).Move(terrain.Ground(place));
        z += 1 / region.sceneryDensity;
    }
    return scenery;
}

/// They stand just beyond the invisible wall, and give it a reason.
Mesh Crags(const Terrain& terrain) {
    // Its own seed, as in Streams, so that changing the draws of one does not move the pieces of
    // the others.
    Random random(terrain.seed + 1);
    Mesh crags;
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = random.Range(2, 8); z < terrain.plan.length - 2; z += random.Range(5, 17)) {
            // Braces fix the order of the three draws from left to right; as arguments in
            // parentheses their order would be up to the compiler.
            const Vec3 radii{random.Range(2, 3.2f), random.Range(2.2f, 4),
                             random.Range(2.5f, 4.5f)};
            const Vec2 place(side * (Terrain::FENCE * terrain.plan.width(z) + radii.x * 0.45f), z);
            crags += terrain.RegionAt(place)
                         .crag(radii, random.Index(100))
                         .Move(terrain.Ground(place) - UP * 1.5f);
        }
    }
    return crags;
}

/// A stream on each hillside, which spills over the bank and seeps away above the floor.
Mesh Streams(const Terrain& terrain) {
    constexpr float SOURCE = 70;
    constexpr float END = 19.5f;
    Random random(terrain.seed + 2);
    Mesh streams;
    for (const float side : {-1.0f, 1.0f}) {
        const float z = terrain.plan.length * random.Range(0.4f, 0.85f);
        streams += Surface(4, 30, [&](float across, float along) {
            const float left = (1 - along) * (1 - along);
            const float width = 8 * Ramp(-0.02f, 0.2f, along) * Ramp(1.02f, 0.8f, along);
            const float bend = std::sin(along * 11) * 1.5f - 30 * left;
            // Both x and the offset across the stream change sign with side, so the surface faces
            // the same way on both banks.
            const Vec2 place(side * Lerp(END * terrain.plan.width(z), SOURCE, left),
                             z + bend + side * (across - 0.5f) * width);
            return terrain.Ground(place) + UP * Lerp(0.9f, 0.25f, Ramp(0.7f, 1, along));
        });
    }
    return streams;
}

Mesh Arch(const Terrain& terrain, float z) {
    Path span;
    for (int degrees = -10; degrees <= 190; degrees += 20) {
        span.emplace_back(Polar(static_cast<float>(degrees), 1) * Vec2(31, 21) + Vec2(0, 9), 0);
    }
    return Tube(span, {{0, 6}, {0.3f, 3.2f}, {0.55f, 2.4f}, {1, 6}}, 6)
        .Jitter(0.8f, terrain.seed)
        .Paint("clay")
        .PaintBand(Mix("clay", "sand", 0.6f), UP, 17, 21)
        .PaintBand(Mix("clay", "bark", 0.3f), UP, 24, 27)
        .PaintFacing("sand", UP, 35)
        .Speckle()
        .Move(terrain.Floor({0, z}));
}

/// Sheets that reach in under the ground all round, so that the ground draws the shoreline.
Mesh Fluid(const Terrain& terrain, const std::vector<Patch>& patches) {
    Mesh fluid;
    for (const Patch& patch : patches) {
        // A sheet spans 1.2 radii each way: for a radius of 10 m it is 24 m wide, and the outer 2
        // m on each side lie under the shore.
        const Vec2 size = patch.radii * 2.4f;
        fluid += Surface(3, 1 + static_cast<int>(size.y / 8), [&](float u, float v) {
            return terrain.Floor(patch.centre + (Vec2(u, v) - 0.5f) * size) +
                   UP * Terrain::FLUID_LEVEL;
        });
    }
    return fluid;
}

}  // namespace

Model SectionModel(const Terrain& terrain) {
    const SectionPlan& plan = terrain.plan;
    Mesh scenery = Scenery(terrain) + Crags(terrain);
    for (const float z : plan.arches) scenery += Arch(terrain, z);
    Model model;
    if (plan.HasStreams()) model.Add("Streams", Streams(terrain));
    model.Add("Ground", terrain.Visible())
        .Add("Scenery", scenery)
        .Add("Collision", terrain.Collision());
    // These conditions match those in Fluids in the template, which names the same nodes; a node
    // left out here must be left out there.
    if (!plan.lavaPools.empty()) model.Add("Lava", Fluid(terrain, plan.lavaPools));
    if (!plan.rivers.empty()) model.Add("Water", Fluid(terrain, plan.rivers));
    return model;
}

}  // namespace kerfu::content
