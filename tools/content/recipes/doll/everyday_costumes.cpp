// The doll as it comes, its ghost, and the costumes of the first tier.

#include "recipes/doll/costume.h"

namespace kerfu::content {
namespace {

Mesh YarnTuft(Colour colour) {
    Mesh tuft;
    // Reach repeats every three strands, height and shade every two, so the seven look uneven.
    for (int i = 0; i < 7; ++i) {
        const float reach = 0.2f + 0.05f * (i % 3);
        const Path strand{{0, -0.04f, 0},
                          {0, 0.13f, 0.06f},
                          {0, 0.19f - 0.04f * (i % 2), reach * 0.7f},
                          {0, 0.08f, reach}};
        tuft += Tube(Smooth(strand, 2), {{0, 0.03f}, {0.7f, 0.048f}, {1, 0.03f}}, 4)
                    .Rotate({0, 360.0f * i / 7, 0})
                    .Paint(colour.Darker(0.1f * (i % 2)));
    }
    return tuft.Move(UP * 0.79f);
}

Mesh Scarf(Colour colour) {
    const Outline ribbon = RectangleOutline({0.15f, 0.04f});
    // The paint calls after Sweep touch the ribbon alone. The collar reaches x 0.315, so banding
    // the sum would also turn its side cream.
    return Collar(colour, 0.085f) + Sweep(ribbon, Smooth({{0.08f, 0.24f, -0.25f},
                                                          {0.15f, 0.17f, -0.39f},
                                                          {0.26f, 0.02f, -0.46f},
                                                          {0.36f, -0.05f, -0.56f}},
                                                         2))
                                        .Paint(colour)
                                        .PaintBand("cream", RIGHT, 0.28f, 0.34f);
}

/// A bib and braces over the shirt.
void AddDungarees(Mesh& chest, Colour cloth) {
    chest.PaintBand(cloth, UP, -1, -0.1f);
    const Mesh bib = Felt(RectangleOutline({0.36f, 0.2f}), cloth) +
                     Felt(RectangleOutline({0.08f, 0.16f}), cloth).Move({0.14f, 0.15f, 0}).Mirror();
    SewOnBack(chest, bib, {0, -0.02f});
    SewOnFront(chest, bib + Button(0.04f, "gold").Move({0.135f, 0.07f, 0.01f}).Mirror(),
               {0, -0.02f});
}

Costume Rags() {
    const Colour sacking = Colour("sand").Lighter(0.25f);
    Costume doll({sacking, "cream", "cream", "teal", "ocean", sacking, "bark"});
    const Outline seam{{0, -0.27f}, {0, -0.16f}, {0, -0.05f}, {0, 0.06f}, {0, 0.17f}, {0, 0.27f}};
    SewOnBack(doll.head, Stitches(seam, "bark", 0.09f), {0.03f, 0.4f});
    SewOnBack(doll.head, Patch(0.19f, "teal", 18), {-0.21f, 0.42f});
    SewOnFront(doll.head, Stitches({{-0.05f, 0.02f}, {0, 0}, {0.05f, -0.025f}}, "bark"),
               {0.17f, 0.66f});
    doll.head += YarnTuft("ember");
    AddDungarees(doll.chest, "ocean");
    // Trimmings drape over whatever the limb holds by then, so the heart must follow the bib to
    // lie on top of it. The scarf comes last, or its tail would become part of the surface being
    // sewn on.
    SewOnFront(doll.chest, Felt(HeartOutline(0.14f), "rose"), {0, -0.03f});
    doll.chest += Scarf("teal");
    doll.upperArm.PaintBand("rose", RIGHT, 0.06f, 0.13f).PaintBand("rose", RIGHT, 0.2f, 0.27f);
    doll.lowerArm.Paint(sacking) += ArmCuff("cream", 0.23f);
    SewOnBack(doll.waist, Patch(0.17f, "gold", -12), {0.11f, -0.14f});
    doll.upperLeg += LegCuff("sky", 0.25f, 0.045f);
    // The later band wins where two overlap, which leaves a rose ring inside the cream below
    // -0.11.
    doll.lowerLeg.PaintBand("cream", UP, -1, -0.11f).PaintBand("rose", UP, -0.19f, -0.14f);
    return doll;
}

Costume Ghost() {
    const Colour pale = Colour("sky").Lighter(0.6f), cold = Colour("sky").Lighter(0.2f);
    Costume doll({"white", pale, pale, "white", pale, cold, cold});
    doll.head +=
        Horn({{0, 0.66f, 0}, {0, 0.88f, -0.08f}, {0, 0.98f, -0.26f}, {0, 0.9f, -0.42f}}, 0.2f)
            .Paint(pale);
    doll.chest += Collar(cold);
    doll.waist += Skirt(0.42f, 0.48f, 14).Paint(pale).Warp([](Vec3 p) {
        // Seven waves run round the hem. Of the skirt's points only the hem at -0.42 is below
        // -0.4, so it moves to between -0.49 and -0.35 while the rest stays put. The fourteen
        // sides give each wave two corners.
        const float tatter = std::sin(7 * std::atan2(p.x, p.z)) * 0.07f;
        return p.y < -0.4f ? p + UP * tatter : p;
    });
    return doll;
}

Costume Chef() {
    Costume doll({"sand", "white", "white", "lava", "basalt", "basalt", "clay"});
    // The lobes end 0.04 short of the axis, so the sphere fills the gap in the middle. All of it
    // goes through Worn as one hat and tips together.
    doll.head += Worn(Cylinder(0.39f, 0.26f, 12).Paint("white").PaintBand("lava", UP, 0.04f, 0.1f) +
                      Ellipsoid({0.24f, 0.23f, 0.24f}, 7, 5).Move({0, 0.45f, 0.28f}).Radial(6) +
                      Sphere(0.32f, 8, 5).Move(UP * 0.52f));
    for (const float y : {0.08f, -0.02f, -0.12f}) {
        SewOnFront(doll.chest, Button(0.032f, "ink").Move(RIGHT * 0.09f).Mirror(), {0, y});
    }
    doll.chest += Collar("lava") + Puff({{0, 0}, {0.16f, -0.03f}, {0.1f, -0.14f}}, 0.08f)
                                       .Mirror()
                                       .Move({0, 0.22f, 0.29f})
                                       .Paint("lava");
    // The dish is made lying flat, with its contents resting on a floor at 0.04. Aim then turns
    // its open side away from the doll's back, and the last move hangs it behind the chest.
    doll.prop =
        (Lathe({{0, 0}, {0.24f, 0}, {0.31f, 0.1f}, {0.27f, 0.1f}, {0.22f, 0.04f}, {0, 0.04f}}, 10)
             .Paint("ink") +
         Blob({0.18f, 0.03f, 0.16f}, 0.15f, 2).Move(UP * 0.05f) +
         Ellipsoid({0.07f, 0.045f, 0.07f}, 7, 4).Move(UP * 0.08f).Paint("gold") +
         Box({0.42f, 0.05f, 0.08f}, 0.015f).Move({0.48f, 0.08f, 0}).Paint("bark"))
            .Aim(-FORWARD)
            .Rotate({0, 0, 40})
            .Move({0, -0.03f, -0.27f});
    doll.lowerArm += ArmCuff("white", 0.2f, 0.05f);
    // The trim removes all behind z -0.02 and leaves an apron, whose inside now shows and needs
    // TwoSided. The belt covers its top edge.
    doll.waist +=
        Skirt(0.5f, 0.45f).Trim(-FORWARD, 0.02f).TwoSided().PaintBand("lava", UP, -0.46f, -0.4f) +
        Belt("white", "white");
    // Bands across x become stripes down the leg. The knee has no sideways offset, so the same
    // limits make them meet there.
    for (Mesh* leg : {&doll.upperLeg, &doll.lowerLeg}) {
        leg->PaintBand("stone", RIGHT, -0.07f, -0.03f).PaintBand("stone", RIGHT, 0.03f, 0.07f);
    }
    return doll;
}

Costume Bee() {
    Costume doll({"cream", "gold", "ink", "gold", "ink", "ink", "gold"});
    const Path feeler{{0.15f, 0.78f, 0.08f}, {0.2f, 1, 0.08f}, {0.33f, 1.14f, 0.16f}};
    doll.head += Hood("gold", "ink")
                     .PaintBand("ink", FORWARD, -0.12f, 0.04f)
                     .PaintBand("ink", FORWARD, -0.4f, -0.28f) +
                 (Tube(Smooth(feeler, 2), 0.025f, 4).Paint("ink") +
                  Geosphere(0.085f).Move(feeler.back()).Paint("gold"))
                     .Mirror();
    doll.chest.Scale({1.08f, 1, 1.15f}).PaintBand("ink", UP, -0.1f, 0.03f) +=
        Collar("cream", 0.1f).Jitter(0.02f);
    const Mesh wing =
        Ellipsoid({0.2f, 0.4f, 0.025f}, 8, 6).Move(UP * 0.38f).Paint(Colour("sky").Lighter(0.55f));
    // The wing's root is at the origin, so each turn swings it about the root. Rotate and Scale
    // change the mesh they are called on, hence the copies. Mirror makes two wings into four.
    doll.prop = (wing.Copy().Rotate({0, 0, -52}) + wing.Copy().Scale(0.68f).Rotate({0, 0, -108}))
                    .Rotate({0, 24, 0})
                    .Move({0.04f, 0.08f, -0.31f})
                    .Mirror();
    doll.waist.Paint("gold").PaintBand("ink", UP, -0.2f, -0.07f);
    // The bands are painted while the shape still stands upright, since UP would cut it at a slant
    // after Aim.
    doll.waist += (Ellipsoid({0.28f, 0.36f, 0.28f})
                       .Paint("gold")
                       .PaintBand("ink", UP, -0.04f, 0.08f)
                       .PaintBand("ink", UP, 0.2f, 0.29f) +
                   Cone(0.07f, 0.22f, 5).Move(UP * 0.33f).Paint("cream"))
                      .Aim({0, -0.4f, -1})
                      .Move({0, -0.2f, -0.3f});
    return doll;
}

Mesh Pickaxe() {
    // The arc's crest at 0.6 drops to 0.47, just under the handle's top at 0.53. Its radius
    // shrinks to 0.005 at both ends for the points.
    return Cylinder(0.035f, 0.95f, 6).Move(UP * -0.42f).Paint("clay") +
           Tube(AtDepth(ArcOutline(0.6f, 52, 128, 6)), {{0, 0.005f}, {0.5f, 0.075f}, {1, 0.005f}},
                4)
               .Move(UP * -0.13f)
               .Paint("stone");
}

Costume Miner() {
    Costume doll({"sand", "pine", "pine", "clay", "bark", "bark", "ink"});
    const Mesh lamp = Lathe({{0.08f, 0}, {0.13f, 0.14f}, {0.1f, 0.14f}}).Paint("basalt") +
                      Lathe({{0.1f, 0.14f}, {0, 0.18f}}).Paint("white");
    doll.head += Worn(Lathe({{0, 0},
                             {0.56f, -0.02f},
                             {0.56f, 0.02f},
                             {0.44f, 0.06f},
                             {0.4f, 0.22f},
                             {0.25f, 0.35f},
                             {0, 0.39f}},
                            12)
                          .Paint("gold")
                          .PaintBand("ember", RIGHT, -0.06f, 0.06f) +
                      lamp.Copy().Aim({0, -0.1f, 1}).Move({0, 0.2f, 0.36f}));
    AddDungarees(doll.chest, "bark");
    doll.chest += Collar("ember");
    doll.prop = Pickaxe().Rotate({0, 0, -58}).Move({0.12f, 0.02f, -0.35f});
    doll.upperArm.PaintBand("grass", RIGHT, 0.08f, 0.14f) += ArmCuff("grass", 0.26f);
    doll.lowerArm.Paint("sand") += ArmCuff("clay", 0.22f, 0.055f);
    doll.waist += Belt("ink", "stone") +
                  Blob(Vec3(0.13f), 0.1f, 4).Move({0.4f, -0.17f, 0.06f}).Paint("sand") +
                  Geosphere(0.07f, 0).Move({0.41f, -0.04f, 0.06f}).Paint("gold");
    SewOnFront(doll.upperLeg, Patch(0.11f, "clay", 10), {0, -0.17f});
    doll.lowerLeg += LegCuff("ink", 0.19f, 0.05f);
    doll.foot.Scale({1.1f, 1, 1.1f}).PaintBand("stone", FORWARD, 0.22f, 1);
    return doll;
}

Costume Toadstool() {
    Costume doll({"cream", "cream", "cream", "sand", "cream", "sand", "pine"});
    Mesh cap = Lathe({{0.7f, -0.03f},
                      {0.76f, 0.05f},
                      {0.68f, 0.23f},
                      {0.5f, 0.39f},
                      {0.26f, 0.48f},
                      {0, 0.51f}},
                     14)
                   .Paint("lava");
    // Rays are cast at this untouched copy, since the cap itself gathers spots and a later ray
    // could land on one.
    const Mesh dome = cap;
    for (int i = 0; i < 13; ++i) {
        // Turning by the golden angle spreads the spots evenly without rows. The distance grows
        // from 0.10 to 0.67, which stays within the rim of 0.76, so every ray hits and value() has
        // something to return. More spots or a larger factor can send a ray past the rim.
        const Vec2 around = Polar(137.5f * i, 0.19f * std::sqrt(i + 0.3f));
        const Vec3 at = dome.Raycast({around.x, 1, around.y}, -UP).value();
        // This direction stands in for the surface normal: nearly straight up by the crown, and
        // about 40 degrees above level near the rim.
        cap += Ellipsoid({0.1f, 0.035f, 0.1f}, 6, 2).Aim(at * Vec3(1, 2, 1) + UP * 0.1f).Move(at);
    }
    // The underside shares the cap's rim point and its 14 sides, so the two meet without a gap.
    doll.head += Worn(cap + Lathe({{0, 0.06f}, {0.7f, -0.03f}}, 14).Paint("sand").Speckle(0.12f));
    doll.chest += Lathe({{0.2f, 0.16f}, {0.42f, 0.12f}, {0.22f, 0.3f}}, 12).Jitter(0.02f);
    for (const float y : {0.03f, -0.1f}) SewOnFront(doll.chest, Button(0.045f, "lava"), {0, y});
    doll.lowerArm += ArmCuff("grass", 0.22f);
    // One leaf is tilted outwards and moved to the front, and only then can Radial set ten of them
    // around the waist.
    doll.waist += Puff(Symmetric({{0, 0}, {0.12f, -0.17f}, {0, -0.42f}}), 0.06f)
                      .Rotate({-24, 0, 0})
                      .Move({0, 0.02f, 0.32f})
                      .Paint("grass")
                      .Radial(10)
                      .Scale({1, 1, 0.86f})
                      .Speckle(0.12f);
    return doll;
}

const Chapter CHAPTER([](Cookbook& book) {
    // Each name becomes two paths: "Costumes/Bee" gives "Models/Costumes/Bee" and
    // "Dressed/Costumes/Bee".
    AddCostume(book, "Doll", Rags);
    AddCostume(book, "Costumes/Ghost", Ghost);
    AddCostume(book, "Costumes/Chef", Chef);
    AddCostume(book, "Costumes/Bee", Bee);
    AddCostume(book, "Costumes/Miner", Miner);
    AddCostume(book, "Costumes/Toadstool", Toadstool);
});

}  // namespace
}  // namespace kerfu::content
