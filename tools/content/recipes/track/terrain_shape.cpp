// Where a section's ground lies.

#include <algorithm>

#include "recipes/track/terrain.h"

namespace kerfu::content {
namespace {

/// Bumps and noise die away within this distance of either end, so that sections meet exactly.
constexpr float SEAM_LENGTH = 14;
// With the surface at FLUID_LEVEL, lava is 1.1 - 0.45 = 0.65 deep at most.
constexpr float LAVA_DEPTH = 1.1f;
constexpr float KICKER_DROP_LENGTH = 2.5f;
constexpr float HALF_WIDTH = 20;

float Dome(float reach) {
    return SmoothRamp(1, 0, reach);
}

}  // namespace

// Each pair of points takes over from the value so far: before it nothing changes, after it the
// later y holds. Points (71, 0) and (75, 20) give 0 up to 71 and 20 from 75. There must be at
// least one point, in rising order of x.
float Easing::operator()(float z) const {
    float value = points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        value = Lerp(value, points[i].y, SmoothRamp(points[i - 1].x, points[i].x, z));
    }
    return value;
}

// 1 on the patch's edge, less inside. At 0.8 of both radii it is the cube root of 1.024, just
// outside.
float Patch::Reach(Vec2 place) const {
    // Between an ellipse and a rectangle, so that a box fits it fairly well.
    const Vec2 offset = glm::abs(place - centre) / radii;
    return std::cbrt(offset.x * offset.x * offset.x + offset.y * offset.y * offset.y);
}

Vec3 Terrain::Floor(Vec2 place) const {
    const float step = glm::clamp(place.y / plan.length, 0.0f, 1.0f) * (heights.size() - 1);
    // At the very end step equals the last index, so the cell before it is used with a fraction of
    // 1. Places past either end get the height of that end.
    const size_t index = std::min(static_cast<size_t>(step), heights.size() - 2);
    return {plan.weave(place.y) + place.x, Lerp(heights[index], heights[index + 1], step - index),
            place.y};
}

Vec3 Terrain::Ground(Vec2 place) const {
    // Casts onto the finished facets, as these are flat between their corners and differ from the
    // formula in Corner. Where no mesh lies below, the even floor has to do.
    const Vec3 above = Floor(place) + UP * 200.0f;
    for (const Mesh* mesh : {&inside, &outside, &holes}) {
        if (const auto hit = mesh->Raycast(above, -UP)) return *hit;
    }
    return Floor(place);
}

// Expects fromZ below toZ. A drop of 5 over 10 gives about 26.6.
float Terrain::Pitch(float fromZ, float toZ) const {
    return glm::degrees(std::atan2(Floor({0, fromZ}).y - Floor({0, toZ}).y, toZ - fromZ));
}

const Region& Terrain::RegionAt(Vec2 place) const {
    // Transition is 0 without a next region, so the null pointer is never followed.
    return Transition(place) > 0.5f ? *plan.nextRegion : *plan.region;
}

bool Terrain::IsBroken(Vec2 place, float margin) const {
    for (const auto* patches : {&plan.pits, &plan.lavaPools, &plan.rivers}) {
        for (const Patch& patch : *patches) {
            if (Patch{patch.centre, patch.radii + margin}.Reach(place) < 1) return true;
        }
    }
    return false;
}

// Depends on nothing but the place and the plan, so facets that share a rib point get the same
// corner to the bit; PitWalls relies on that.
Vec3 Terrain::Corner(Vec2 place) const {
    // The hills beyond the banks follow the section's mean slope, not its jumps.
    const float remoteness = SmoothRamp(FENCE, 55, std::abs(place.x));
    Vec3 corner = Floor(place);
    corner.y = Lerp(corner.y, heights.back() * place.y / plan.length, remoteness);
    corner.y += Rise(place) + FeatureHeight(place);
    return corner;
}

float Terrain::Rise(Vec2 place) const {
    // The cross-section is read at the distance before narrowing, so the banks move in with the
    // track.
    const float offCentre = std::abs(place.x) + SqueezeAt(place);
    float rise = plan.region->crossSection(offCentre);
    if (plan.nextRegion) {
        rise = Lerp(rise, plan.nextRegion->crossSection(offCentre), Transition(place));
    }
    // The pipe's sides rise as a parabola: a quarter of the height at 10 from the centre, all of
    // it from 20 on.
    const float across = std::min(offCentre / HALF_WIDTH, 1.0f);
    rise += plan.pipe(place.y) * across * across;
    rise += Roughness(place, 9, 1) * Lerp(0.22f, 2.2f, Ramp(15, 27, offCentre));
    return rise + Roughness(place, 30, 2) * 11 * Ramp(24, 70, offCentre);
}

// At width 0.5, a place at 10 gets 10 more and one at 27 gets 13, which restores 20 and 40. The
// width must stay above 0.
float Terrain::SqueezeAt(Vec2 place) const {
    const float width = plan.width(place.y);
    return std::min(std::abs(place.x), FENCE * width) * (1 / width - 1);
}

float Terrain::FeatureHeight(Vec2 place) const {
    float height = 0;
    for (const Mound& mound : plan.mounds) height += mound.height * Dome(mound.patch.Reach(place));
    for (const Moguls& field : plan.moguls) {
        // The product of two waves alternates bumps and hollows in both directions, with a bump at
        // the field's centre.
        const Vec2 wave =
            glm::cos((place - field.patch.centre) * TAU / field.spacing * Vec2(1.3f, 1));
        height += field.height * wave.x * wave.y * SmoothRamp(1, 0.7f, field.patch.Reach(place));
    }
    for (const Mound& kicker : plan.kickers) {
        const Vec2 offset = place - kicker.patch.centre;
        const Vec2 radii = kicker.patch.radii;
        // Squared below, the climb is gentle at the foot and steepest at the lip: a quarter of the
        // height halfway up. Behind the lip it drops to nothing within KICKER_DROP_LENGTH.
        const float climb = Ramp(-radii.y, radii.y, offset.y);
        height += kicker.height * climb * climb *
                  Ramp(radii.y + KICKER_DROP_LENGTH, radii.y, offset.y) *
                  SmoothRamp(radii.x + 3, radii.x, std::abs(offset.x));
    }
    for (const Patch& pool : plan.lavaPools) {
        height -= LAVA_DEPTH * SmoothRamp(1.25f, 0.75f, pool.Reach(place));
    }
    for (const Patch& river : plan.rivers) {
        height -= RIVER_DEPTH * SmoothRamp(1.1f, 0.55f, river.Reach(place));
    }
    return height;
}

float Terrain::Roughness(Vec2 place, float size, int layer) const {
    const float toSeam = std::min(place.y, plan.length - place.y);
    // The same for every section at a given x, as it uses neither z nor the seed. It rules at both
    // ends, so neighbours match there, and the section's own noise takes over further in.
    const float shared = Noise(Vec3(place.x / size, 0.37f, 0), layer);
    const float own = Noise(Vec3(place.x / size, 0.37f, place.y / size), seed + layer);
    return Lerp(shared, own, SmoothRamp(0, std::max(SEAM_LENGTH, size), toSeam));
}

float Terrain::Transition(Vec2 place) const {
    if (!plan.nextRegion) return 0;
    // The noise shifts the border back and forth, so the regions don't change along a straight
    // line.
    return SmoothRamp(0.25f, 0.75f, place.y / plan.length + Roughness(place, 12, 3) * 0.2f);
}

}  // namespace kerfu::content
