#pragma once

#include "library/cookbook.h"
#include "recipes/track/region.h"

namespace kerfu::content {

/// A value that eases from one {z, value} point to the next and is constant outside them.
struct Easing {
    Easing(float constant) : points{{0, constant}} {}
    Easing(std::initializer_list<Vec2> points) : points(points) {}

    float operator()(float z) const;

    std::vector<Vec2> points;
};

/// A rounded patch of track. Places are {metres right of the centre line, metres along z}.
struct Patch {
    /// 0 in the middle and 1 on the edge.
    float Reach(Vec2 place) const;

    Vec2 centre;
    Vec2 radii;
};

struct Mound {
    Patch patch;
    float height;
};

/// A field of round bumps.
struct Moguls {
    Patch patch;
    float height;
    float spacing;
};

/// A hazard, pad or solid prop. `when` lists the grammar modes it needs, such as "hard" or "!calm".
struct Thing {
    enum Kind { Spikes, Tornado, Whirlpool, BouncePad, Obstacle, Breakables };

    Kind kind;
    Vec2 place;
    std::string when = {};
};

/// A boulder that rolls to and fro across the track.
struct Roller {
    float z;
    float from, to;
    std::string when = {};
};

/// Everything that sets one section apart. From it come the section's meshes and its template,
/// so that what stands on the ground always fits the ground.
///
/// Sections of one region all begin and end in the same cross-section, so every curve here has to
/// start and end at its default.
struct SectionPlan {
    static constexpr float STANDARD_SLOPE = 26;

    bool HasStreams() const { return !nextRegion && !region->streams.empty(); }

    std::string name;
    const Region* region;
    /// Set for a section that leads into another region.
    const Region* nextRegion = nullptr;
    float length = 120;

    /// Degrees downhill. Keep it above zero: any rise cuts the doll's push. Ground that flattens
    /// out faces the camera, which shows pits and pools from further away.
    Easing slope = STANDARD_SLOPE;
    /// The x of the centre line; this one may end anywhere.
    Easing weave = 0;
    /// The share of the usual 40 m between the banks.
    Easing width = 1;
    /// How much higher the floor's edges are than its middle.
    Easing pipe = 0;
    /// The good line, which the worn path and the coins follow. It must be clear of hazards.
    Easing line = 0;

    std::vector<Mound> mounds = {};
    std::vector<Moguls> moguls = {};
    /// Ramps that rise to their height at the patch's far end and then drop away.
    std::vector<Mound> kickers = {};
    std::vector<Patch> pits = {};
    std::vector<Patch> lavaPools = {};
    std::vector<Patch> rivers = {};
    /// Rock bridges high over the track, by z.
    std::vector<float> arches = {};

    std::vector<Thing> things = {};
    std::vector<Roller> rollers = {};
    /// Rows of coins along the good line, as {first z, last z}.
    std::vector<Vec2> coins = {};
    /// Where a power-up or an egg may appear.
    std::vector<Vec2> prizes = {};

    // Set pieces, which only dress the section: nothing of them is solid, and none draws from the
    // section's seed.

    /// Where the ground shakes and the camera with it, by z.
    std::vector<float> rumbles = {};
    /// Wind over a gap that hands the doll a glider, by the middle of its low edge.
    std::vector<Vec2> updrafts = {};
    /// Birds that wheel high over a place.
    std::vector<Vec2> flocks = {};
    /// Chests of coins that burst open as the doll passes; keep them off the good line.
    std::vector<Vec2> caches = {};
    /// Weather that the section brings round the camera, by its template's name: a section that
    /// leads into another region may set the new region's.
    std::string weather = {};
};

/// Adds the recipes for the section's model and its template.
void AddSection(Cookbook& book, const SectionPlan& plan);

}  // namespace kerfu::content
