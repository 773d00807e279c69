#pragma once

#include "recipes/track/section_plan.h"

namespace kerfu::content {

/// The ground of one section, shaped by its plan. The section's entry is the origin.
class Terrain {
public:
    /// An invisible wall stands this far from the centre line, on top of the banks.
    static constexpr float FENCE = 26;
    /// Water and lava lie this far under the floor around them.
    static constexpr float FLUID_LEVEL = -0.45f;
    static constexpr float RIVER_DEPTH = 3.4f;

    explicit Terrain(const SectionPlan& plan);

    /// The point over or under a place on the even floor, without banks, bumps and holes.
    Vec3 Floor(Vec2 place) const;
    /// The point on the finished ground; over a pit, where the ground would be.
    Vec3 Ground(Vec2 place) const;
    /// Degrees downhill of the floor between two z.
    float Pitch(float fromZ, float toZ) const;
    /// Which of the section's two regions a place belongs to.
    const Region& RegionAt(Vec2 place) const;
    /// Whether a place is within `margin` of a pit, a pool or a river.
    bool IsBroken(Vec2 place, float margin) const;

    Mesh Visible() const;
    Mesh Collision() const;

    const SectionPlan& plan;
    const int seed;

private:
    using Rib = std::vector<Vec2>;

    void Stitch(const Rib& left, const Rib& right);
    void AddFacet(Vec2 a, Vec2 b, Vec2 c);
    Rib MakeRib(float offset) const;
    Vec3 Corner(Vec2 place) const;
    float Rise(Vec2 place) const;
    /// How much farther out a place is in the cross-section where the track narrows.
    float SqueezeAt(Vec2 place) const;
    float FeatureHeight(Vec2 place) const;
    float Roughness(Vec2 place, float size, int layer) const;
    float Transition(Vec2 place) const;
    Colour Paint(const Face& face, Vec2 place) const;
    Mesh PitWalls() const;

    /// The floor's y at even steps along z.
    std::vector<float> heights;
    Mesh inside, outside, holes;
    std::vector<Rib> fences;
};

}  // namespace kerfu::content
