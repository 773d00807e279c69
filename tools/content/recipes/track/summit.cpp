// The start section: a level shoulder under the crater, with the doll's place at its lip.

#include "recipes/track/section_model.h"
#include "recipes/track/section_template.h"

namespace kerfu::content {
namespace {

constexpr float LENGTH = 75;
/// How far the doll stands from the first section.
constexpr float LIP = 3;
/// The volcano's axis, from the summit's own entry.
constexpr Vec3 CRATER{0, 0, -38};

const SectionPlan& Summit() {
    static const SectionPlan plan{
        .name = "Summit",
        .region = &Ash(),
        .nextRegion = &Woods(),
        .length = LENGTH,
        .slope = {{LENGTH - LIP - 1, 0}, {LENGTH, SectionPlan::STANDARD_SLOPE}}};
    return plan;
}

Mesh Volcano() {
    const Outline profile{{66, -4}, {52, 4},  {41, 14}, {32, 25}, {24, 37},
                          {18, 48}, {15, 56}, {12, 55}, {9, 50}};
    return Lathe(profile, 20)
        .Warp([](Vec3 point) {
            // Its foot spreads sideways, to close the valley off.
            point.x *= Lerp(1, 2.3f, Ramp(30, -4, point.y));
            return point + UP * Noise(point / 14.0f) * 3.0f;
        })
        .Jitter(1.2f)
        .PaintByHeight(
            {{0, Mix("stone", "basalt", 0.5f)}, {30, "basalt"}, {56, Mix("basalt", "ink", 0.5f)}})
        .Speckle(0.06f);
}

/// The lake in the crater, and tongues that run down from it towards the track.
Mesh Overflow() {
    const Mesh cone = Volcano();
    Mesh lava = Lathe({{12, 53}, {0, 54}}, 10);
    for (const Vec2 tongue : {Vec2(90, 54), Vec2(52, 36), Vec2(131, 42)}) {
        lava += Surface(2, 20, [&](float u, float v) {
            const float bearing = tongue.x + std::sin(v * 7 + tongue.x) * 5 -
                                  (u - 0.5f) * Lerp(24, 9, v) * Ramp(1.02f, 0.85f, v);
            const Vec2 spot = Polar(bearing, Lerp(11, tongue.y, v));
            return cone.Raycast({spot.x, 100, spot.y}, -UP).value_or(UP * 53.0f) + UP * 0.7f;
        });
    }
    return lava;
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Sections/Summit", [] { return SectionModel(Terrain(Summit())); });
    book.Add("Models/Volcano",
             [] { return Model().Add("Cone", Volcano()).Add("Lava", Overflow()); });
    book.Add("Game/Track/StartSection", [] {
        const Terrain terrain(Summit());
        const Vec3 origin = terrain.Ground({0, LENGTH - LIP});
        auto section = SectionTemplate(terrain, origin);
        const Vec3 crater = CRATER - origin;
        section["children"].push_back(
            {{"template", "Game/Track/Volcano"}, {"position", {crater.x, crater.y, crater.z}}});
        return Template{section.dump(1)};
    });
});

}  // namespace
}  // namespace kerfu::content
