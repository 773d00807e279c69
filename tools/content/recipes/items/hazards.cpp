// What kills: the lava flow, and the hazards that stand on the track.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

/// The flow reaches into both banks.
constexpr float FLOW_HALF_WIDTH = 36;
constexpr float FLOW_DEPTH = 0.8f;
/// The game stretches a segment from this length.
constexpr float SEGMENT_LENGTH = 5;
/// It reaches back under the one before, which closes the cracks at bends.
constexpr float SEGMENT_OVERLAP = 0.6f;

/// Level, and sinking away at its edges in case a bank is low.
float FlowHeight(float x) {
    return FLOW_DEPTH - 6 * SmoothRamp(27, FLOW_HALF_WIDTH, std::abs(x));
}

/// A strip right across the flow. `profile` gives {z, height above the flow} for x and v.
Mesh AcrossFlow(int columns, int rows, const std::function<Vec2(float x, float v)>& profile) {
    return Surface(columns, rows, [&](float u, float v) {
        const float x = Lerp(-FLOW_HALF_WIDTH, FLOW_HALF_WIDTH, u);
        const Vec2 point = profile(x, v);
        return Vec3(x, FlowHeight(x) + point.y, point.x);
    });
}

/// The rolling front: a lumpy wave whose toe reaches into any hollow.
Mesh Bow() {
    const Curve reach{{0, -7}, {0.35f, -1.5f}, {0.55f, 0.6f}, {0.8f, 3}, {1, 6}};
    const Curve rise{{0, -0.1f}, {0.35f, 1.5f}, {0.55f, 1.2f}, {0.8f, -0.4f}, {1, -4}};
    const Mesh wave = AcrossFlow(36, 10, [&](float x, float v) {
        const float lump = Noise({x / 3.5f, v * 2, 0}, 5) * Ramp(0, 0.3f, v);
        return Vec2(reach(v) + lump * 1.6f, rise(v) + lump * 0.7f);
    });
    return wave.Copy().PaintFaces([](const Face& face) {
        return Mix("white", "ember", Ramp(1, -0.3f, face.Normal().y) * 0.6f);
    });
}

Mesh Spikes() {
    Mesh spikes = Blob({2.9f, 0.45f, 2.9f}, 0.15f, 2).Paint("basalt");
    Random random(11);
    for (int i = 0; i < 15; ++i) {
        const Vec2 spot = Polar(137.5f * i, 0.58f * std::sqrt(static_cast<float>(i)));
        const float height = random.Range(2.8f, 3.6f) - glm::length(spot) * 0.6f;
        spikes += Cone(0.5f, height, 5)
                      .Paint("ink")
                      .PaintBand("lava", UP, height * 0.55f, height)
                      .Aim({spot.x, 5, spot.y})
                      .Move({spot.x, 0, spot.y});
    }
    return spikes.Speckle();
}

/// Tilted rings on a crooked axis, so that spinning makes it writhe.
Mesh Tornado() {
    constexpr int RINGS = 13;
    Mesh funnel;
    for (int i = 0; i < RINGS; ++i) {
        const float t = static_cast<float>(i) / (RINGS - 1);
        const float radius = Lerp(2.4f, 7, t * t);
        const Vec2 sway = Polar(t * 420, t * 1.2f);
        funnel +=
            Lathe({{0, -1}, {radius * 0.8f, -0.9f}, {radius * 1.1f, 0.6f}, {0, 1}}, 9)
                .Paint(i % 4 == 1 ? Colour("lava") : Mix("ink", "stone", i % 2 ? 0.25f : 0.6f))
                .Rotate({7, 67.0f * i, 0})
                .Move({sway.x, i * 1.45f, sway.y});
    }
    return funnel.Speckle(0.08f);
}

/// Arms of foam that wind into a black eye.
Mesh Whirlpool() {
    constexpr float RADIUS = 5;
    Mesh pool = Lathe({{RADIUS, 0}, {3.4f, 0.02f}, {1.8f, 0.04f}, {0, 0.06f}}, 16)
                    .PaintFaces([](const Face& face) {
                        return Mix("ink", "ocean", Ramp(1.5f, 6, glm::length(face.Centre())));
                    });
    const Path arm = [] {
        Path points;
        for (float t = 0; t <= 1; t += 0.1f) {
            const Vec2 spot = Polar(t * -200, Lerp(1.1f, RADIUS + 0.3f, t));
            points.push_back({spot.x, 0.1f + t * 0.25f, spot.y});
        }
        return points;
    }();
    return pool + Tube(arm, {{0, 0.04f}, {0.75f, 0.2f}, {1, 0.05f}}, 4).Paint("white").Radial(5);
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/LavaFlow", [] {
        return Model()
            .Add("Segment", AcrossFlow(12, 1,
                                       [](float, float v) {
                                           return Vec2(Lerp(-SEGMENT_OVERLAP, SEGMENT_LENGTH, v),
                                                       0);
                                       }))
            .Add("Joiner", AcrossFlow(12, 2,
                                      [](float, float v) {
                                          return Vec2(Lerp(-2, 2, v),
                                                      0.3f - std::abs(v - 0.5f) * 1.6f);
                                      }))
            .Add("Bow", Bow());
    });
    book.Add("Models/Hazards/Spikes", Spikes);
    book.Add("Models/Hazards/Tornado", Tornado);
    book.Add("Models/Hazards/Whirlpool", Whirlpool);
});

}  // namespace
}  // namespace kerfu::content
