// The afternoon sky: a gradient with a low sun, clouds, and peaks that rise from a sea of haze.

#include <algorithm>

#include <fmt/format.h>

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

// Cover softens an edge over 0.12 degrees, about one pixel at the middle of a face this size
// (2/1024 radians is 0.11 degrees), so the two should change together.
constexpr int FACE_SIZE = 1024;
/// The theme's fog colour. The track fades into it, so the sky is exactly this wherever the track
/// can end: below HAZE_TOP looking down the mountain, and on the mountain's own flank behind.
constexpr const char* HAZE = "#f6d9c0";
// The lower range's foot and the low clouds are placed just above this, so nothing is cut off
// where At switches to plain haze.
constexpr float HAZE_TOP = -15;

// Places in the sky are {bearing, elevation} in degrees; bearing 0 is down the track.
constexpr Vec2 SUN{-114, 42};

// The short way round, in degrees: from 170 to -170 is 20, not -340. It corrects by one turn only,
// so both bearings must already lie within -180 to 180.
float BearingGap(float from, float to) {
    const float gap = to - from;
    return gap > 180 ? gap - 360 : gap < -180 ? gap + 360 : gap;
}

// Bearing 0 is +z and 90 is +x. At turns a direction back into a place with atan2(x, z), so the
// two must keep the same axes.
Vec3 Direction(Vec2 place) {
    const Vec2 level = Polar(place.x, std::cos(glm::radians(place.y)));
    return {level.y, std::sin(glm::radians(place.y)), level.x};
}

/// From -1 to 1 and back in straight lines, once a unit.
float Zigzag(float x) {
    return std::abs(glm::fract(x) * 4 - 2) - 1;
}

/// How much of a pixel lies inside an edge that is `depth` degrees away.
float Cover(float depth) {
    return Ramp(-0.06f, 0.06f, depth);
}

struct Peak {
    Vec2 top;
    float steepness;
};

// The snow line and foot are elevations in degrees. A snow line of 90 is above every summit, which
// leaves that range bare.
struct Range {
    std::vector<Peak> peaks;
    Colour lit, shaded;
    float snowLine, foot;
};

// The centre is measured from the middle of the cloud's base, in degrees, with heights already
// stretched as in WithClouds.
struct Puff {
    Vec2 centre;
    float radius;
};

struct Cloud {
    Vec2 base;
    float width;
    std::vector<Puff> puffs;
};

// The constructor scatters peaks and clouds once, and At then paints any direction from back to
// front: air, sun, high clouds, the ranges from far to near, low clouds, and last the mountain's
// own flank. Each layer mixes itself over the colour so far, so the order decides what hides what.
class Sky {
public:
    Sky() {
        // Each face builds its own Sky, so the fixed seed is what makes peaks and clouds meet at
        // the seams. All the scattering draws from this one sequence, so an extra peak changes
        // everything placed after it.
        Random random(11);
        AddRange(random, 30, {-3, 4}, Mix("plum", HAZE, 0.72f),
                 Mix("ocean", "rose", 0.5f).Lighter(0.42f), 0.5f, -9);
        AddRange(random, 22, {-8, -2.5f}, Mix("clay", "rose", 0.5f).Lighter(0.3f),
                 Mix("plum", "ocean", 0.3f).Lighter(0.38f), 90, HAZE_TOP + 1);
        // Steps of 137.5 degrees spread the clouds round the horizon without an even spacing:
        // -180, -42.5, 95, then -127.5.
        for (int i = 0; i < 20; ++i) AddCloud(random, highClouds, 137.5f * i, {5, 34}, {12, 26});
        for (int i = 0; i < 26; ++i)
            AddCloud(random, lowClouds, 137.5f * i, {-14.5f, -11}, {12, 24});
    }

    Colour At(Vec3 direction) const {
        // The direction must have unit length, or asin gives a wrong elevation, or no number at
        // all above 1.
        const Vec2 place(glm::degrees(std::atan2(direction.x, direction.z)),
                         glm::degrees(std::asin(direction.y)));
        if (place.y < HAZE_TOP) return haze;
        Colour colour = Sample(air, place.y);
        // This is the straight chord between the two directions, close enough to the angle near
        // the sun: a chord of 50 is an angle of about 51.7.
        const float fromSun = glm::degrees(glm::distance(direction, sun));
        const float glow = Ramp(50, 0, fromSun);
        colour = Mix(Mix(colour, cream, glow * glow), white, SmoothRamp(5, 3.5f, fromSun));
        colour = WithClouds(colour, highClouds, place, false);
        for (const Range& range : ranges) colour = WithRange(colour, range, place);
        colour = WithClouds(colour, lowClouds, place, true);
        return WithFlank(colour, place);
    }

private:
    void AddRange(Random& random, int count, Vec2 heights, Colour lit, Colour shaded,
                  float snowLine, float foot) {
        Range& range = ranges.emplace_back(Range{{}, lit, shaded, snowLine, foot});
        for (int i = 0; i < count; ++i) {
            // Each peak has its own slot and strays over at most 0.8 of it. With 30 peaks a slot
            // is 12 degrees, so neighbours stay at least 2.4 apart.
            range.peaks.push_back({{(i + random.Range(0, 0.8f)) * 360 / count - 180,
                                    random.Range(heights.x, heights.y)},
                                   random.Range(0.6f, 0.95f)});
        }
    }

    static void AddCloud(Random& random, std::vector<Cloud>& clouds, float bearing, Vec2 heights,
                         Vec2 widths) {
        constexpr int PUFFS = 6;
        Cloud cloud{{std::fmod(bearing, 360.0f) - 180, random.Range(heights.x, heights.y)},
                    random.Range(widths.x, widths.y),
                    {}};
        for (int i = 0; i < PUFFS; ++i) {
            const float t = (i + 0.5f) / PUFFS;
            const float radius =
                cloud.width * random.Range(0.11f, 0.17f) * (0.4f + std::sin(t * PI));
            cloud.puffs.push_back({{(t - 0.5f) * cloud.width * 0.9f, radius * 0.2f}, radius});
        }
        clouds.push_back(cloud);
    }

    Colour WithClouds(Colour colour, const std::vector<Cloud>& clouds, Vec2 place,
                      bool restOnHaze) const {
        for (const Cloud& cloud : clouds) {
            const Vec2 local(BearingGap(cloud.base.x, place.x), (place.y - cloud.base.y) * 1.35f);
            // The tallest puff reaches about 0.28 of the cloud's width, so these limits skip
            // distant pixels without clipping the outline. Larger radii in AddCloud would need
            // larger limits.
            if (local.y < -0.1f || local.y > cloud.width * 0.3f) continue;
            if (std::abs(local.x) > cloud.width * 0.65f) continue;
            float depth = -1;
            for (const Puff& puff : cloud.puffs) {
                depth = std::max(depth, puff.radius - glm::distance(local, puff.centre));
            }
            const float height = local.y / cloud.width;
            const Colour body = Mix(restOnHaze ? cream : cloudShade, white, Ramp(0, 0.16f, height));
            const float fade = restOnHaze ? SmoothRamp(0, 0.2f, height) * 0.85f : Cover(local.y);
            colour = Mix(colour, body, Cover(depth) * fade);
        }
        return colour;
    }

    Colour WithRange(Colour colour, const Range& range, Vec2 place) const {
        for (const Peak& peak : range.peaks) {
            const float below = peak.top.y - place.y;
            const float across = BearingGap(peak.top.x, place.x);
            // The gentlest flank spreads 1/0.6, or 1.67, for each degree of drop, and the crags
            // add under 1, so this skips only empty sky. A steepness below 0.5 would be cut off.
            if (below < 0 || std::abs(across) > below * 2 + 1) continue;
            const float crags = Zigzag(across * 0.21f + peak.top.x) * Ramp(0, 4, below) * 0.4f;
            const float crest = across - Zigzag(below * 0.22f + peak.top.x) * below * 0.16f;
            // The shaded side is the one turned from the sun. A peak at 0 is 114 past the sun and
            // is dark towards higher bearings; one at 100 is nearer the other way round, so its
            // sides swap.
            const float shade = Cover(BearingGap(SUN.x, peak.top.x) > 0 ? crest : -crest);
            Colour rock = Mix(range.lit, range.shaded, shade);
            const float snow = Cover(place.y - range.snowLine + Zigzag(across * 0.6f) * 0.4f);
            rock = Mix(rock, Mix(white, range.shaded, shade * 0.5f), snow);
            rock = Mix(rock, haze, SmoothRamp(range.foot + 9, range.foot, place.y));
            colour = Mix(colour, rock, Cover(below - std::abs(across) * peak.steepness + crags));
        }
        return colour;
    }

    /// The mountain that the track runs down, lost in the haze behind the player.
    Colour WithFlank(Colour colour, Vec2 place) const {
        // Within 28 degrees of straight ahead the edge is -27, and the haze starts only at
        // HAZE_TOP. Beyond 150 it is 14, and the haze is solid up to 10 and gone by 26.
        const float edge = Lerp(HAZE_TOP - 12, 14, Ramp(28, 150, std::abs(place.x)));
        return Mix(colour, haze, SmoothRamp(edge + 12, edge - 4, place.y));
    }

    // Members are set up in the order they are declared and before the constructor's body, so haze
    // has to stay above air, which uses it.
    const Colour haze = HAZE, white = "white", cream = "cream";
    const Colour cloudShade = Mix("rose", "cream", 0.6f);
    const Vec3 sun = Direction(SUN);
    const Gradient air{{-8, haze},
                       {-1, Mix("cream", "sky", 0.35f)},
                       {9, "sky"},
                       {40, Mix("sky", "ocean", 0.6f)},
                       {90, "ocean"}};
    std::vector<Range> ranges;
    std::vector<Cloud> highClouds, lowClouds;
};

Jpeg Face(int index) {
    // Ahead and up for each face, in the order +x, -x, +y, -y, +z, -z.
    const std::pair<Vec3, Vec3> views[] = {{RIGHT, UP},    {-RIGHT, UP},  {UP, -FORWARD},
                                           {-UP, FORWARD}, {FORWARD, UP}, {-FORWARD, UP}};
    const Vec3 ahead = views[index].first;
    const Vec3 up = views[index].second;
    // The order of the cross product matters: looking along +z with +y up it gives +x, and
    // swapping the two would mirror each face.
    const Vec3 right = glm::cross(up, ahead);
    const Sky sky;
    return {Image(FACE_SIZE, FACE_SIZE).Paint([&](Vec2 point) {
        return sky.At(glm::normalize(ahead + right * point.x + up * point.y));
    })};
}

const Chapter CHAPTER([](Cookbook& book) {
    for (int i = 0; i < 6; ++i) {
        // The index is captured by value, so each recipe keeps its own face number however late it
        // runs.
        book.Add(fmt::format("Game/SkyBox/Afternoon/{}", i), [i] { return Face(i); });
    }
});

}  // namespace
}  // namespace kerfu::content
