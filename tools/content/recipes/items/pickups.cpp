// What the doll collects: about 1.6 m across, centred, with the broad side to z.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

/// Coins come by the hundred, so this one is frugal with faces.
Mesh Coin() {
    // One side of the coin, open at the back, with a raised rim around a sunken field.
    const Mesh side = Lathe({{0.8f, 0}, {0.68f, 0.15f}, {0.58f, 0.08f}}, 10).Paint("gold") +
                      Lathe({{0.58f, 0.08f}, {0, 0.08f}}, 10).Paint(Mix("gold", "ember", 0.25f));
    // The two sides face opposite ways and meet at the rim, where both have radius 0.8 and height
    // 0. One star serves both, as it is thick enough to stick out of each.
    return side.Copy().Aim(FORWARD) + side.Copy().Aim(-FORWARD) +
           Puff(StarOutline(0.66f, 0.3f), 0.5f).Paint(Colour("gold").Lighter(0.45f));
}

Mesh Shield() {
    const Outline outline = Symmetric(
        {{0, -0.88f}, {0.48f, -0.5f}, {0.7f, 0.02f}, {0.72f, 0.62f}, {0.34f, 0.66f}, {0, 0.86f}});
    // After scaling, the inner plate is still 0.46 * 0.8 = 0.37 deep against the border's 0.24, so
    // it stands out at front and back. The band along RIGHT darkens one half.
    return Extrude(outline, 0.24f, 0.07f).Paint("gold") +
           Extrude(outline, 0.46f, 0.12f).Scale(0.8f).Paint("sky").PaintBand("ocean", RIGHT, 0, 1) +
           Puff(StarOutline(0.62f, 0.27f), 0.66f).Scale({0.95f, 0.95f, 1});
}

Mesh StaminaBolt() {
    const Outline bolt{{-0.38f, -0.95f}, {0.62f, 0.24f},  {0.14f, 0.24f},  {0.5f, 0.9f},
                       {-0.2f, 0.9f},    {-0.6f, -0.14f}, {-0.12f, -0.14f}};
    // Only the flat front and back have a normal this close to z, so the bevels and sides keep the
    // darker green.
    return Extrude(bolt, 0.36f, 0.08f)
               .Paint("grass")
               .PaintWhere(Mix("grass", "gold", 0.3f).Lighter(0.15f),
                           [](const Face& face) { return std::abs(face.Normal().z) > 0.99f; }) +
           Torus(0.78f, 0.075f, 14, 4).Aim(FORWARD).Paint("gold");
}

Mesh Magnet() {
    Path horseshoe = AtDepth(ArcOutline(0.52f, 0, 180, 7));
    // The arc starts on the right and ends on the left, so the right leg goes in front of its
    // points and the left one after them. Otherwise the sweep would cross itself.
    horseshoe.insert(horseshoe.begin(), {0.46f, -0.8f, 0});
    horseshoe.push_back({-0.46f, -0.8f, 0});
    return Sweep(RectangleOutline({0.42f, 0.42f}, 0.08f), horseshoe)
        .Paint("plum")
        .PaintBand("white", UP, -1, -0.44f)
        .PaintBand("gold", UP, -0.44f, -0.34f)
        .Move(UP * 0.05f);
}

/// A winged badge.
Mesh Wings() {
    Mesh wing;
    for (int i = 0; i < 4; ++i) {
        // Each feather is shorter, turned further down and bluer than the last: lengths 1, 0.86,
        // 0.72 and 0.58.
        const float length = 1 - 0.14f * i;
        wing += Puff(Symmetric({{0, 0}, {0.16f, length * 0.7f}, {0, length}}), 0.2f)
                    .Rotate({0, 0, -48.0f - 23 * i})
                    .Paint(Mix("white", "sky", 0.25f * i));
    }
    // The wing is moved off the middle before it is mirrored, so the pair spreads from both sides
    // of the badge.
    return wing.Move({0.12f, -0.1f, 0}).Mirror() +
           (Torus(0.32f, 0.085f, 10, 4).Paint("gold") +
            Ellipsoid({0.3f, 0.2f, 0.3f}, 8, 4).Paint("teal"))
               .Aim(FORWARD)
               .Move(UP * -0.12f);
}

Mesh Stand() {
    // The two parts share the ring at radius 0.6 and height 0.45, so they meet without a gap.
    return Lathe({{1.15f, -0.4f}, {1.05f, 0.16f}, {0.85f, 0.2f}, {0.75f, 0.42f}, {0.6f, 0.45f}})
               .Paint("stone")
               .PaintBand("gold", UP, 0.3f, 1)
               .Speckle() +
           Lathe({{0.6f, 0.45f}, {0, 0.5f}}).Paint("sky").Speckle(0.15f);
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Pickups/Coin", Coin);
    book.Add("Models/Pickups/Shield", Shield);
    book.Add("Models/Pickups/Stamina", StaminaBolt);
    book.Add("Models/Pickups/Magnet", Magnet);
    book.Add("Models/Pickups/Glider", Wings);
    book.Add("Models/PickupStand", Stand);
});

}  // namespace
}  // namespace kerfu::content
