// How a section's ground is cut into facets and painted.

#include <algorithm>
#include <numeric>

#include "recipes/track/terrain.h"

namespace kerfu::content {
namespace {

// The spacing of the samples in heights, well below a row's length, so that a quick change of
// slope isn't stepped over.
constexpr float HEIGHT_STEP = 0.25f;
/// The distances from the centre line of the lines of corners that run down the section.
constexpr float RIBS[] = {2.25f, 4.5f, 6.75f, 9,  11.25f, 13.5f, 16, 18, 20,  22, 24,
                          26,    28,   32,    38, 46,     56,    68, 82, 100, 125};
constexpr float ROW_LENGTH = 2.5f;
constexpr float PATH_HALF_WIDTH = 3.6f;
constexpr float FENCE_HEIGHT = 80;
constexpr float PIT_DEPTH = 45;

// The remainder keeps the hash under 100003, so that the next multiplication can't overflow an
// int. "Su" gives 83 * 31 + 117 = 2690.
int SeedOf(const std::string& name) {
    return std::accumulate(name.begin(), name.end(), 0,
                           [](int hash, char letter) { return (hash * 31 + letter) % 100003; });
}

}  // namespace

// The heights must be complete before the first Stitch, as every facet's corners are read from
// them through Floor. Only a reference to the plan is kept, so the plan has to outlive the
// terrain.
Terrain::Terrain(const SectionPlan& plan) : plan(plan), seed(SeedOf(plan.name)), heights{0} {
    // Adds up the drop of each step from the slope at its middle. A length of 75 takes 300 samples
    // and leaves 301 heights, the first being the entry's 0.
    for (float z = HEIGHT_STEP / 2; z < plan.length; z += HEIGHT_STEP) {
        heights.push_back(heights.back() - std::tan(glm::radians(plan.slope(z))) * HEIGHT_STEP);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Both sides begin with the same centre rib: its shifts depend only on place and seed, so
        // the halves join without a gap.
        Rib inner = MakeRib(0);
        for (const float offset : RIBS) {
            const Rib outer = MakeRib(side * offset);
            // Stitch needs the rib with the smaller x first; the other way round, the facets would
            // face down.
            side < 0 ? Stitch(outer, inner) : Stitch(inner, outer);
            // This comparison is exact: FENCE has to stay one of the RIBS, or the section gets no
            // fence.
            if (offset == FENCE) fences.push_back(outer);
            inner = outer;
        }
    }
}

Terrain::Rib Terrain::MakeRib(float offset) const {
    // Facets grow with their distance from the track.
    const float offCentre = std::abs(offset);
    // 2.5 up to 15 from the centre and 17.5 from 85 outwards. A section 75 long has 30 rows on the
    // floor but 4 in the rib at 100.
    const float rowLength = ROW_LENGTH * Lerp(1, 7, Ramp(15, 85, offCentre));
    // At least one row, as a short section could round to none and the division below would have
    // no result.
    const int rows = std::max(1, static_cast<int>(std::round(plan.length / rowLength)));
    Rib rib;
    for (int row = 0; row <= rows; ++row) {
        Vec2 place(offset, plan.length * row / rows);
        // The end rows aren't shifted, so that they can coincide with those of the neighbouring
        // sections.
        if (row > 0 && row < rows) {
            // The floor's rows stay straight, for the lips of jumps.
            const Vec3 key(place, 0);
            place.x += Hash(key, seed) * Lerp(0.5f, 3, Ramp(28, 70, offCentre));
            place.y += Hash(key, seed + 1) * rowLength * 0.25f * Ramp(14, 18, offCentre);
        }
        // Narrowing scales what is within the fence and pulls all beyond it inwards by one amount.
        // At width 0.5, an x of 20 becomes 10 and 40 becomes 27. SqueezeAt reverses this.
        const float width = plan.width(place.y);
        place.x -= glm::clamp(place.x, -FENCE, FENCE) * (1 - width);
        rib.push_back(place);
    }
    return rib;
}

// Walks up both ribs at once, adding one triangle for each step on either side, so the ribs may
// have different numbers of rows.
void Terrain::Stitch(const Rib& left, const Rib& right) {
    size_t l = 0;
    size_t r = 0;
    while (l + 1 < left.size() || r + 1 < right.size()) {
        // Takes the shorter diagonal, with a little chance to vary the pattern where both are
        // about equal. Once one rib is used up, only the other advances.
        const bool stepLeft = r + 1 == right.size() ||
                              (l + 1 < left.size() && glm::distance(left[l + 1], right[r]) <
                                                          glm::distance(left[l], right[r + 1]) +
                                                              Hash(Vec3(left[l], 0)) * 0.3f);
        AddFacet(left[l], stepLeft ? left[l + 1] : right[r + 1], right[r]);
        ++(stepLeft ? l : r);
    }
}

// Sorts by the facet's middle, so a pit is made of whole facets. Only those in `inside` become
// solid ground.
void Terrain::AddFacet(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 place = (a + b + c) / 3.0f;
    const bool inPit =
        std::ranges::any_of(plan.pits, [&](const Patch& pit) { return pit.Reach(place) < 1; });
    const bool reachable = std::abs(place.x) + SqueezeAt(place) < FENCE + 2;
    Face face{{Vertex{Corner(a)}, Vertex{Corner(b)}, Vertex{Corner(c)}}};
    // The corners must be set by now, because the paint depends on the face's normal.
    face.Paint(Paint(face, place));
    (inPit ? holes : reachable ? inside : outside).faces.push_back(face);
}

Colour Terrain::Paint(const Face& face, Vec2 place) const {
    const float pitch = glm::radians(plan.slope(place.y));
    // Steepness is measured against the sloping floor, not the horizon, so an even descent counts
    // as flat.
    const Vec3 slopeNormal(0, std::cos(pitch), std::sin(pitch));
    const float patch = Roughness(place, 11, 4);
    // Rounding can bring the dot product just over 1, where acos gives no number; hence the
    // minimum.
    const Facet facet{
        .offCentre = std::abs(place.x) + SqueezeAt(place),
        .rise = Rise(place),
        .steepness = glm::degrees(std::acos(std::min(glm::dot(face.Normal(), slopeNormal), 1.0f))),
        .patch = patch};
    // Full path colour within 2.2 of the line, none beyond 5, with the noise fraying the edge.
    const float path = Ramp(PATH_HALF_WIDTH + 1.4f, PATH_HALF_WIDTH - 1.4f,
                            std::abs(place.x - plan.line(place.y)) - patch * 1.5f);
    const auto paint = [&](const Region& region) {
        return Mix(region.paint(facet), region.pathColour, path);
    };
    Colour colour = paint(*plan.region);
    if (plan.nextRegion) colour = Mix(colour, paint(*plan.nextRegion), Transition(place));

    const auto rim = [&](const std::vector<Patch>& patches, Colour tint, float strength) {
        for (const Patch& hollow : patches) {
            // The tint spreads past the hollow itself: a radius of 5 is widened to 8, fully tinted
            // to 6.4 and clear from 8.4.
            const float reach = Patch{hollow.centre, hollow.radii + 3.0f}.Reach(place);
            colour = Mix(colour, tint, SmoothRamp(1.05f, 0.8f, reach) * strength);
        }
    };
    rim(plan.lavaPools, "ink", 0.85f);
    rim(plan.pits, "bark", 0.6f);
    rim(plan.rivers, Mix("teal", "sand", 0.45f), 0.7f);
    for (const Mound& kicker : plan.kickers) {
        const Vec2 offset = glm::abs(place - kicker.patch.centre) / kicker.patch.radii;
        const bool stripe = static_cast<int>(place.y / ROW_LENGTH) % 2 == 0;
        if (offset.x < 1 && offset.y < 1) colour = stripe ? "teal" : "cream";
    }
    return colour;
}

Mesh Terrain::PitWalls() const {
    // Whether a pit facet has this edge in this direction. Facets share one winding, so a
    // neighbour has the common edge reversed. Exact equality works because both get the corner
    // from the same rib point.
    const auto isOpen = [&](Vec3 from, Vec3 to) {
        return std::ranges::any_of(holes.faces, [&](const Face& face) {
            for (int i = 0; i < 3; ++i) {
                if (face.corners[i].position == from && face.corners[(i + 1) % 3].position == to) {
                    return true;
                }
            }
            return false;
        });
    };
    const Gradient strata{
        {0, Mix("clay", "bark", 0.6f)}, {2, Mix("bark", "ink", 0.5f)}, {7, "ink"}};
    Mesh walls;
    for (const Face& face : holes.faces) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = face.corners[i].position;
            const Vec3 b = face.corners[(i + 1) % 3].position;
            if (isOpen(b, a)) continue;
            // The colour is sampled at 0, 2.1 and 7 for the three bands, the last being pure ink.
            for (const Vec2 band : {Vec2(0, 1.5f), Vec2(1.5f, 5), Vec2(5, PIT_DEPTH)}) {
                walls.AddQuad(a - UP * band.x, b - UP * band.x, b - UP * band.y, a - UP * band.y,
                              Sample(strata, band.x * 1.4f));
            }
        }
    }
    return walls;
}

Mesh Terrain::Visible() const {
    // The dark at the bottom of a pit is only painted on; nothing stops a fall.
    const Mesh depths = holes.Copy().Paint("ink").Move(-UP * PIT_DEPTH);
    // The depths join after the speckling, so that they stay evenly dark.
    return (inside + outside + PitWalls()).Speckle(0.05f, seed) + depths;
}

Mesh Terrain::Collision() const {
    // Holes and the ground far outside are left out: a body falls through the one and can't get to
    // the other.
    Mesh mesh = inside + PitWalls();
    for (const Rib& fence : fences) {
        for (size_t i = 0; i + 1 < fence.size(); ++i) {
            Vec3 a = Corner(fence[i]);
            Vec3 b = Corner(fence[i + 1]);
            // Turns the right-hand fence round, so that both face the track.
            if (fence[i].x > 0) std::swap(a, b);
            mesh.AddQuad(a, a + UP * FENCE_HEIGHT, b + UP * FENCE_HEIGHT, b);
        }
    }
    return mesh.Paint("white");
}

}  // namespace kerfu::content
