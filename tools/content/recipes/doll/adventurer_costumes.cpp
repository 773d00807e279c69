// The costumes of the second tier.

#include "recipes/doll/costume.h"

namespace kerfu::content {
namespace {

// Folds a flat round brim into three corners, then turns the hat by 60 degrees so that a raised
// side, not a corner, faces forward and can carry the badge.
Mesh Tricorn() {
    const auto turnUp = [](Vec3 p) {
        // Swings between 1 and 0 three times round the brim: 1 at 0, 120 and 240 degrees, the
        // corners, and 0 halfway between them.
        const float side = 0.5f - 0.5f * std::cos(3 * std::atan2(p.x, p.z) + PI);
        // Zero up to a radius of 0.42, so the part of the brim under the crown stays put and only
        // the outside folds.
        const float reach = Ramp(0.42f, 0.72f, glm::length(Vec2(p.x, p.z)));
        // At a corner the brim keeps its width and rises 0.08. Midway between corners it is drawn
        // in by 30% and rises 0.33.
        return p * Vec3(1 - 0.3f * reach * (1 - side), 1, 1 - 0.3f * reach * (1 - side)) +
               UP * reach * Lerp(0.33f, 0.08f, side);
    };
    const Mesh brim = Lathe({{0.4f, 0}, {0.56f, -0.01f}, {0.68f, 0}}, 18).Paint("ink") +
                      Lathe({{0.68f, 0}, {0.73f, 0.01f}}, 18).Paint("gold");
    // The fold shows the underside of the brim, which would be missing without TwoSided.
    return (brim.Copy().TwoSided().Warp(turnUp) +
            Ellipsoid({0.42f, 0.36f, 0.42f}).Trim(-UP, 0).Paint("ink"))
        .Rotate({0, 60, 0});
}

// Built round x = 0, because Mirror makes the second eye and wing by reflecting there. Scale, turn
// or move the parrot only once it is whole, as Pirate() does.
Mesh Parrot() {
    return Ellipsoid({0.1f, 0.15f, 0.1f}, 7, 5).Move(UP * 0.14f).Paint("grass") +
           Sphere(0.09f, 7, 5).Move({0, 0.32f, 0.02f}).Paint("lava") +
           Horn({{0, 0.33f, 0.08f}, {0, 0.32f, 0.15f}, {0, 0.25f, 0.17f}}, 0.04f).Paint("gold") +
           Geosphere(0.02f, 0).Move({0.055f, 0.35f, 0.085f}).Paint("ink").Mirror() +
           Ellipsoid({0.03f, 0.12f, 0.07f}, 5, 4)
               .Move({0.1f, 0.13f, -0.02f})
               .Paint("ocean")
               .Mirror() +
           Cone(0.05f, 0.26f, 4).Aim({0, -0.6f, -1}).Move({0, 0.07f, -0.06f}).Paint("gold");
}

Costume Pirate() {
    const Colour coat = Colour("lava").Darker(0.2f);
    Costume doll({"sand", "white", coat, "sand", "basalt", "ink", "ink"});
    // Kept in a variable because SewOnFront changes the mesh it is given; the badge must be on
    // before the hat is worn.
    Mesh hat = Tricorn();
    SewOnFront(hat,
               Felt(CircleOutline(0.07f, 8), "white", 2) +
                   (Thread({{-0.11f, -0.12f}, {0.11f, -0.05f}}, "white", 0.016f))
                       .Mirror()
                       .Move(FORWARD * 0.01f) +
                   Felt(CircleOutline(0.018f, 5), "ink", 3).Move({0.028f, 0.005f, 0}).Mirror(),
               {0, 0.19f});
    doll.head += Worn(hat + Parrot().Scale(1.15f).Rotate({14, 25, 0}).Move({0.1f, 0.3f, -0.05f})) +
                 Torus(0.07f, 0.018f, 8, 4).Aim(FORWARD).Move({0.49f, 0.27f, 0}).Paint("gold");
    doll.head += Nape(coat, 0.3f, 0.7f) + Puff({{0, 0}, {0.2f, -0.1f}, {0.12f, -0.24f}}, 0.08f)
                                              .Mirror()
                                              .Move({0, 0.38f, -0.46f})
                                              .Paint(coat);
    // A slightly larger copy of the chest, cut open in front. The gold band ends at 0.26, exactly
    // where the cut is made, and so becomes the edging of the opening. Change one and the other
    // must follow.
    const Mesh jacket = doll.chest.Copy()
                            .Scale({1.07f, 1.02f, 1.1f})
                            .Paint(coat)
                            .PaintBand("gold", FORWARD, 0.21f, 0.26f)
                            .Trim(FORWARD, 0.26f);
    // PaintBand returns the chest itself, so the jacket is added to it in the same statement. The
    // stripes come first; painted afterwards, they would run across the coat as well.
    doll.chest.PaintBand("ocean", UP, 0.04f, 0.1f).PaintBand("ocean", UP, -0.08f, -0.02f) += jacket;

    doll.lowerArm += ArmCuff("gold", 0.19f, 0.06f);
    // Assigned, not added: the hook replaces whatever the field held. The wooden leg and its foot
    // below are set the same way.
    doll.leftHand = Lathe({{0.13f, 0}, {0.11f, 0.08f}, {0, 0.13f}}).Aim(RIGHT).Paint("bark") +
                    Horn({{0.1f, 0, 0},
                          {0.2f, -0.02f, 0},
                          {0.32f, -0.04f, 0},
                          {0.38f, 0.07f, 0},
                          {0.27f, 0.15f, 0}},
                         0.04f)
                        .Paint(Colour("stone").Lighter(0.4f));
    doll.waist += Skirt(0.48f, 0.5f)
                      .Paint(coat)
                      .PaintBand("gold", UP, -1, -0.43f)
                      .Trim(FORWARD, 0.16f)
                      .TwoSided() +
                  Belt("ink", "gold");
    doll.lowerLeg += LegCuff("bark", 0.06f, 0.055f);
    doll.leftLowerLeg =
        Lathe({{0.055f, -0.28f}, {0.07f, -0.12f}, {0.15f, -0.02f}, {0, 0.08f}}).Paint("clay");
    doll.leftFoot = Lathe({{0, -0.2f},
                           {0.075f, -0.2f},
                           {0.075f, -0.14f},
                           {0.05f, -0.12f},
                           {0.058f, 0},
                           {0, 0.05f}})
                        .Paint("clay");
    // The buckle goes on `foot` alone; the wooden foot has its own mesh and gets none.
    SewOnFront(doll.foot, Felt(RectangleOutline({0.1f, 0.06f}), "gold"), {0, -0.04f});
    return doll;
}

// Modelled lying flat with its boss upwards, so the user has to aim it.
Mesh RoundShield() {
    return (Lathe({{0, 0}, {0.38f, 0}, {0.38f, 0.04f}, {0, 0.08f}}, 12)
                .PaintFaces([](const Face& face) {
                    // The product of x and z is positive in two opposite quarters and negative in
                    // the other two, which gives four alternating fields.
                    return Colour(face.Centre().x * face.Centre().z > 0 ? "ocean" : "cream");
                }) +
            (Torus(0.38f, 0.035f, 12, 4) + Sphere(0.11f, 8, 4)).Move(UP * 0.04f).Paint("stone"));
}

Costume Viking() {
    const Colour fur = Colour("cream").Darker(0.1f);
    Costume doll({"sand", "pine", "sand", "bark", "clay", "bark", "bark"});
    // Mirror applies to the horn only, the last term of the sum; the helmet and its rim are
    // already whole.
    doll.head += Worn(
        Lathe({{0.44f, 0}, {0.4f, 0.2f}, {0.24f, 0.35f}, {0, 0.43f}}, 10)
            .Paint(Colour("stone").Lighter(0.25f))
            .PaintBand("clay", RIGHT, -0.04f, 0.04f) +
        Torus(0.42f, 0.055f, 12, 4).Move(UP * 0.02f).Paint("clay") +
        Horn({{0.33f, 0.15f, 0}, {0.58f, 0.2f, 0}, {0.72f, 0.4f, 0.03f}, {0.66f, 0.64f, 0.06f}},
             0.115f)
            .Paint("cream")
            .Mirror());
    // Two plaits of four beads. The radius shrinks from 0.11 to 0.074 while each bead hangs 0.125
    // below the last, less than two radii, so they overlap into one strand.
    for (int i = 0; i < 4; ++i) {
        doll.head += Geosphere(0.11f - 0.012f * i, 0)
                         .Move({0.47f + 0.025f * i, 0.42f - 0.125f * i, 0.1f + 0.05f * i})
                         .Paint("ember")
                         .Mirror();
    }
    doll.head += Nape("ember", 0.16f, 0.6f).Speckle(0.1f);
    doll.chest += Collar(fur, 0.12f).Scale({1.2f, 0.85f, 1.1f}).Jitter(0.03f);
    SewOnFront(
        doll.chest,
        Thread({{-0.22f, 0.1f}, {-0.1f, 0.03f}, {0.1f, -0.08f}, {0.22f, -0.15f}}, "bark", 0.035f) +
            Button(0.06f, "gold").Move({0, -0.025f, 0.03f}),
        {0, 0});
    // Aimed backwards, so that the boss points away from the doll's back.
    doll.prop = RoundShield().Aim(-FORWARD).Rotate({0, 0, 20}).Move({0, -0.06f, -0.34f});
    doll.upperArm += ArmCuff("gold", 0.17f, 0.03f);
    // The sleeve is painted before the cuff joins it, or the fur would turn to bark as well.
    doll.lowerArm.PaintBand("bark", RIGHT, 0.09f, 1) += ArmCuff(fur, 0.1f, 0.05f).Jitter(0.012f);
    doll.waist +=
        Skirt(0.36f, 0.45f).Paint("pine").PaintBand(fur, UP, -1, -0.29f) + Belt("bark", "gold");
    doll.lowerLeg += LegCuff(fur, 0.09f, 0.07f).Jitter(0.02f);
    return doll;
}

// The body is made by stretching the doll's own chest and waist, while hands and feet are replaced
// by new shapes.
Costume Penguin() {
    const Colour black = Mix("ink", "ocean", 0.2f);
    Costume doll({"white", black, black, black, black, "ember", "ember"});
    doll.head += Hood(black, black) +
                 Cone(0.2f, 0.36f, 6)
                     .Scale({1, 1, 0.45f})
                     .Aim({0, -0.1f, 1})
                     .Move({0, 0.72f, 0.27f})
                     .Paint("ember") +
                 (Sphere(0.075f, 7, 4) + Geosphere(0.04f, 0).Move({0, 0.01f, 0.05f}).Paint("ink"))
                     .Move({0.17f, 0.82f, 0.2f})
                     .Mirror();
    // Three crest feathers a side from one root, fanned by the upward part of their aim: 0.9,
    // 0.45, then 0 for the level one.
    for (int i = 0; i < 3; ++i) {
        doll.head += Cone(0.045f, 0.32f, 4)
                         .Aim({1, 0.9f - 0.45f * i, -0.4f})
                         .Move({0.33f, 0.69f, 0.08f})
                         .Paint("gold")
                         .Mirror();
    }
    // The white belly is measured on the stretched chest, so the limit of 0.19 has to be set again
    // if the scale changes. The upper limit of 1 simply takes in all that lies in front.
    doll.chest.Scale({1.15f, 1, 1.35f}).PaintBand("white", FORWARD, 0.19f, 1);
    // Half a bow is mirrored and gets its knot at the centre before the move, which then carries
    // the whole tie to the throat.
    doll.chest +=
        (Puff({{0, 0}, {0.17f, 0.09f}, {0.17f, -0.09f}}, 0.09f).Mirror() + Geosphere(0.045f, 0))
            .Move({0, 0.17f, 0.35f})
            .Paint("lava");
    // A flipper in place of the hand. Its half-length is 0.28 but it is moved out only 0.14, so
    // that its inner end reaches back over the wrist.
    doll.hand = Ellipsoid({0.06f, 0.28f, 0.17f}, 8, 5)
                    .Aim(RIGHT)
                    .Move(RIGHT * 0.14f)
                    .Paint(black)
                    .PaintFacing("white", -UP, 50);
    // Stretched like the chest, with nearly the same limit for the white, so that the belly runs
    // on from one part to the other.
    doll.waist.Scale({1.22f, 1.2f, 1.45f}).PaintBand("white", FORWARD, 0.21f, 1);
    doll.waist += Cone(0.2f, 0.34f, 5)
                      .Scale({1, 1, 0.5f})
                      .Aim({0, -0.3f, -1})
                      .Move({0, -0.27f, -0.3f})
                      .Paint(black);
    doll.lowerLeg.Scale({0.75f, 1, 0.75f});
    // Half an outline, completed by Symmetric: the outer toe at 0.3, a notch at 0.26 and the
    // middle toe at 0.36 make three toes. It is drawn upright and turned by 90 degrees to lie
    // flat.
    doll.foot = Extrude(Symmetric({{0.08f, -0.12f}, {0.2f, 0.3f}, {0.08f, 0.26f}, {0, 0.36f}}),
                        0.09f, 0.02f)
                    .Rotate({90, 0, 0})
                    .Move(UP * -0.155f) +
                Sphere(0.11f, 7, 4).Move(UP * -0.06f);
    // Painted once the ball of the ankle has joined the webbed foot, so that both get the colour.
    doll.foot.Paint("ember");
    return doll;
}

const Chapter CHAPTER([](Cookbook& book) {
    AddCostume(book, "Costumes/Pirate", Pirate);
    AddCostume(book, "Costumes/Viking", Viking);
    AddCostume(book, "Costumes/Penguin", Penguin);
});

}  // namespace
}  // namespace kerfu::content
