// The reward eggs, 1.6 m high and centred, whole and as the two halves they hatch into.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

// Must be even: the teeth alternate from side to side, and the last column has to meet the first
// with the same tooth.
constexpr int SIDES = 12;
constexpr int RINGS_IN_HALF = 4;

/// `turn` goes once around from 0 to 1; `rise` runs from the bottom (0) to the tip (1).
Vec3 OnShell(float turn, float rise) {
    // The angle runs from -90 to 90 degrees, so the radius is 0 at both poles, and half way up it
    // is 0.62 at height 0. The last factor thins the upper part and fattens the lower.
    const Vec2 profile = Polar(180 * rise - 90);
    const Vec2 around = Polar(360 * turn, 0.62f * profile.x * (1 - 0.16f * profile.y));
    return {around.y, 0.8f * profile.y, around.x};
}

/// The shell between a pole (`rise` 0 or 1) and the zigzag crack.
Mesh HalfShell(float pole) {
    Mesh half = Surface(SIDES, RINGS_IN_HALF, [&](float u, float v) {
        // Only the last row is moved, to a rise of 0.48 or 0.56 by turns. Both halves use the same
        // teeth, so they close without a gap.
        const float tooth = std::lround(u * SIDES) % 2 ? 0.04f : -0.04f;
        return OnShell(u, v < 1 ? Lerp(pole, 0.52f, v) : 0.52f + tooth);
    });
    // The rows run upwards from the bottom pole but downwards from the top one, which turns the
    // faces the other way round.
    return pole == 0 ? half.Flip() : half;
}

/// Sets `count` copies of an ornament, which stands on the origin, around the shell.
Mesh Studs(const Mesh& ornament, int count, float rise, float turn = 0) {
    const Vec3 at = OnShell(turn, rise);
    // Weighting y by 0.6, about 0.62² / 0.8², turns the direction from the centre into nearly the
    // shell's normal. The factor 0.975 sinks the ornament slightly, so no gap shows under its
    // edge.
    return ornament.Copy().Aim(at * Vec3(1, 0.6f, 1)).Move(at * 0.975f).Radial(count);
}

Model Egg(const std::function<void(Mesh&)>& paint, const Mesh& ornaments) {
    Mesh whole = ornaments;
    Model model;
    for (const auto& [name, pole] : {std::pair{"Bottom", 0.0f}, std::pair{"Top", 1.0f}}) {
        const bool top = pole > 0;
        Mesh shell = HalfShell(pole);
        // Copied before `paint` changes the shell in place. The lining goes only into the halves,
        // as the whole egg never shows its inside.
        const Mesh lining = shell.Copy().Flip().Paint("cream");
        paint(shell);
        whole += shell.Speckle(0.04f);
        // Ornaments are shared out face by face, by the height of each face's centre.
        model.Add(name, shell + lining + ornaments.Copy().Remove([&](const Face& face) {
            return (face.Centre().y > 0) != top;
        }));
    }
    return model.Add("Whole", whole);
}

Model SpeckledEgg() {
    const Mesh spot = Ellipsoid({0.15f, 0.04f, 0.15f}, 7, 2).Paint("teal");
    return Egg([](Mesh& shell) { shell.Paint("cream"); },
               Studs(spot, 5, 0.39f) + Studs(spot, 4, 0.655f, 0.1f) +
                   Studs(spot.Copy().Scale(0.65f), 3, 0.82f) +
                   Studs(spot.Copy().Scale(0.7f), 4, 0.23f, 0.12f));
}

Model BandedEgg() {
    const Mesh pearl = Geosphere(0.075f, 0).Paint("white");
    return Egg(
        [](Mesh& shell) {
            // The sky bands lie behind the pearls: a rise of 0.65 is a height of 0.8 * sin(27°) =
            // 0.36, and 0.375 is -0.31. Move a row and its band has to follow.
            shell.Paint("plum")
                .PaintBand("sky", UP, 0.26f, 0.46f)
                .PaintBand("sky", UP, -0.42f, -0.2f)
                .PaintBand("rose", UP, 0.64f, 1);
        },
        Studs(pearl, 8, 0.65f) + Studs(pearl, 8, 0.375f));
}

Model JewelledEgg() {
    // Stands on the origin with its point upwards, as Studs expects of an ornament.
    const auto jewel = [](Colour colour, float size) {
        return Lathe({{size, 0}, {size * 0.6f, size * 0.6f}, {0, size * 0.65f}}, 6)
            .Paint(colour)
            .Speckle(0.25f);
    };
    const Mesh crown =
        Cone(0.08f, 0.24f, 4).Aim({0, 1, 0.45f}).Move({0, 0.72f, 0.15f}).Radial(5).Paint("cream");
    return Egg(
        [](Mesh& shell) {
            shell.Paint("gold")
                .PaintBand("cream", UP, -0.62f, -0.54f)
                .PaintBand("cream", UP, 0.56f, 0.63f)
                .Speckle(0.1f);
        },
        Studs(jewel("lava", 0.17f), 5, 0.39f) + Studs(jewel("teal", 0.13f), 5, 0.65f, 0.1f) +
            crown);
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Eggs/Egg0", SpeckledEgg);
    book.Add("Models/Eggs/Egg1", BandedEgg);
    book.Add("Models/Eggs/Egg2", JewelledEgg);
});

}  // namespace
}  // namespace kerfu::content
