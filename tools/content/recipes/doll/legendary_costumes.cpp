// The costumes of the third tier.

#include "recipes/doll/costume.h"

namespace kerfu::content {
namespace {

Mesh Star(float radius) {
    return Felt(StarOutline(radius, radius * 0.45f), "gold", 2);
}

Costume Wizard() {
    Costume doll({"sand", "plum", "plum", "cream", "plum", "basalt", "gold"});
    Mesh hat =
        Lathe(
            {{0.42f, 0}, {0.35f, 0.2f}, {0.25f, 0.45f}, {0.16f, 0.68f}, {0.08f, 0.88f}, {0, 1.05f}},
            10)
            .Paint("plum")
            .PaintBand("gold", UP, 0.05f, 0.14f);
    // The stars are sewn on while the cone is still straight, and the warp below then bends them
    // together with it.
    SewOnFront(hat, Star(0.11f), {0, 0.34f});
    SewOnBack(hat, Star(0.08f), {0.05f, 0.42f});
    hat += Lathe({{0, 0}, {0.76f, -0.03f}, {0.4f, 0.06f}}, 14).Paint(Colour("plum").Darker(0.15f)) +
           Geosphere(0.06f, 0).Move(UP * 1.05f).Paint("gold");
    // Squaring the ramp lets the bend start gently above 0.4 and grow towards the tip, while the
    // sine lifts and lowers the cloth by up to 0.04. Warping comes before Worn, so the heights are
    // the hat's own.
    doll.head += Worn(hat.Warp([](Vec3 p) {
        const float droop = Ramp(0.4f, 1.1f, p.y);
        return p + Vec3(0.4f, -0.22f, -0.1f) * droop * droop + UP * 0.04f * std::sin(p.x * 5);
    }));
    doll.head +=
        Horn({{0, 0.06f, 0.2f}, {0, -0.06f, 0.33f}, {0, -0.22f, 0.38f}, {0, -0.36f, 0.44f}}, 0.11f)
            .Scale({2.1f, 1, 1}) +
        Blob({0.12f, 0.22f, 0.17f}, 0.15f, 3).Move({0.41f, 0.3f, -0.08f}).Mirror() +
        Blob({0.36f, 0.25f, 0.16f}, 0.12f, 5).Move({0, 0.28f, -0.31f});
    SewOnBack(doll.chest, Star(0.13f), {0, -0.02f});
    doll.chest += Collar("gold", 0.055f);
    doll.prop = (Tube(Smooth({{0, -0.6f, 0}, {0.03f, 0, 0}, {-0.03f, 0.4f, 0}, {0, 0.62f, 0}}, 2),
                      {{0, 0.025f}, {1, 0.05f}}, 5)
                     .Paint("bark") +
                 Lathe({{0, 0.58f}, {0.11f, 0.72f}, {0, 0.95f}}, 5).Paint("teal").Speckle(0.3f))
                    .Rotate({0, 0, 58})
                    .Move({0, -0.05f, -0.34f});
    // The cuff opens to 0.22 just beyond the wrist at 0.24, and its last point turns back to the
    // axis to close the sleeve with a hollow. The gold band is measured along UP, so it is painted
    // before Aim.
    doll.lowerArm += Lathe({{0.125f, 0.04f}, {0.22f, 0.26f}, {0, 0.2f}})
                         .Paint("plum")
                         .PaintBand("gold", UP, 0.2f, 1)
                         .Aim(RIGHT);
    Mesh robe = Skirt(0.6f, 0.54f).Paint("plum").PaintBand("gold", UP, -0.6f, -0.53f);
    // The stars are sewn to the robe alone, before belt and waist join it, so nothing else can
    // catch them.
    for (const Vec2 at : {Vec2(0.18f, -0.27f), Vec2(-0.15f, -0.37f)}) {
        SewOnFront(robe, Star(0.075f), at);
        SewOnBack(robe, Star(0.075f), at);
    }
    doll.waist += robe + Belt("bark", "teal");
    doll.foot +=
        Horn({{0, -0.12f, 0.22f}, {0, -0.1f, 0.38f}, {0, 0.03f, 0.42f}}, 0.085f).Paint("gold");
    return doll;
}

Costume Astronaut() {
    Costume doll({"sand", "white", "white", "ember", "white", "white", "stone"});
    // Scale works about the origin, so the hood is brought there first. Scaled in place, its
    // centre would rise from 0.38 to 0.433. The dark shell lies between skull and hood and ends at
    // 0.22, behind the opening. The antenna is left out of the mirror and stands on one side, its
    // ball at 1.0 where the rod ends.
    doll.head +=
        Hood("white", "ocean").Move(-SKULL_CENTRE).Scale({1.1f, 1.14f, 1.12f}).Move(SKULL_CENTRE) +
        Ellipsoid(SKULL_RADII * 1.06f).Trim(FORWARD, 0.22f).Move(SKULL_CENTRE).Paint("basalt") +
        Lathe({{0.17f, 0}, {0.15f, 0.1f}, {0, 0.12f}})
            .Aim(RIGHT)
            .Move({0.54f, 0.38f, 0})
            .Paint("ember")
            .Mirror() +
        Cylinder(0.016f, 0.5f, 4).Move({0.61f, 0.5f, 0}).Paint("stone") +
        Geosphere(0.055f, 0).Move({0.61f, 1, 0}).Paint("lava") +
        Ellipsoid({0.38f, 0.1f, 0.25f}, 10, 4)
            .Rotate({25, 0, 0})
            .Move({0, 0.83f, 0.17f})
            .Paint("gold");
    doll.chest.Scale({1.08f, 1, 1.12f}) +=
        Collar("stone") + Box({0.32f, 0.19f, 0.1f}, 0.025f).Move({0, -0.02f, 0.3f}).Paint("basalt");
    float x = -0.09f;
    for (const char* light : {"lava", "gold", "grass"}) {
        // The box's front is flat at z 0.35, so the lights are set on it directly and need no
        // draping.
        doll.chest += Button(0.035f, light).Move({x, -0.02f, 0.35f});
        x += 0.09f;
    }
    doll.prop = (Capsule(0.14f, 0.56f).PaintBand("ember", UP, 0.04f, 0.13f) +
                 Lathe({{0, -0.33f}, {0.12f, -0.38f}, {0.06f, -0.24f}}).Paint("basalt"))
                    .Move({0.145f, -0.03f, -0.42f})
                    .Mirror();
    // Padding widens a limb across but leaves its length at 1, because ToModel's joints don't move
    // with the mesh. The feet keep their height for a like reason, which leaves the soles on the
    // ground.
    doll.upperArm.Scale({1, 1.15f, 1.15f}).PaintBand("ocean", RIGHT, 0.1f, 0.17f);
    doll.lowerArm.Scale({1, 1.12f, 1.12f}) += ArmCuff("stone", 0.22f, 0.05f);
    doll.waist += Belt("stone", "ember");
    doll.upperLeg.Scale({1.06f, 1, 1.1f}).PaintBand("ocean", UP, -0.2f, -0.14f);
    doll.lowerLeg.Scale({1.12f, 1, 1.12f}) += LegCuff("ember", 0.2f, 0.05f);
    doll.foot.Scale({1.15f, 1, 1.15f});
    return doll;
}

Mesh Spike(Vec3 at, Vec3 direction, float size) {
    // Flattening comes before Aim, so it is the cone's own side that becomes thin, whatever the
    // direction.
    return Cone(size * 0.55f, size, 4).Scale({0.45f, 1, 1}).Aim(direction).Move(at).Paint("ember");
}

Costume Dragon() {
    Costume doll({"cream", "pine", "pine", "grass", "pine", "pine", "grass"});
    doll.head +=
        Hood("pine", "grass") +
        Ellipsoid({0.27f, 0.12f, 0.27f}, 8, 5).Move({0, 0.77f, 0.32f}).Paint("grass") +
        (Geosphere(0.032f, 0).Move({0.09f, 0.84f, 0.5f}).Paint("ink") +
         Sphere(0.09f, 7, 4).Move({0.17f, 0.88f, 0.15f}).Paint("gold") +
         Geosphere(0.045f, 0).Move({0.18f, 0.9f, 0.215f}).Paint("ink") +
         Cone(0.04f, 0.1f, 4).Aim(-UP).Move({0.17f, 0.72f, 0.45f}) +
         Cone(0.04f, 0.09f, 4).Aim(-UP).Move({0.06f, 0.72f, 0.52f}) +
         Horn({{0.27f, 0.72f, -0.05f}, {0.4f, 0.94f, -0.14f}, {0.4f, 1.12f, -0.34f}}, 0.09f)
             .Paint("cream"))
            .Mirror();
    for (const float degrees : {98.0f, 128.0f, 158.0f, 188.0f}) {
        // Polar's angle is laid in the y-z plane, with 90 degrees up and 180 straight back, so the
        // spikes run from the crown down the back of the head. At 0.44 their bases sit inside the
        // hood, which is 0.47 in radius.
        const Vec3 out(0, Polar(degrees).y, Polar(degrees).x);
        doll.head += Spike(SKULL_CENTRE + out * 0.44f, out, 0.2f);
    }
    doll.chest.PaintBand("gold", FORWARD, 0.17f, 1);
    // The inner points let each thread bend over the belly, as a bare pair of ends would be joined
    // by a straight tube.
    for (const float y : {0.08f, -0.04f})
        SewOnFront(doll.chest,
                   Thread({{-0.19f, 0}, {-0.09f, 0}, {0.09f, 0}, {0.19f, 0}}, "ember", 0.012f),
                   {0, y});
    doll.chest +=
        Spike({0, 0.08f, -0.24f}, -FORWARD, 0.18f) + Spike({0, -0.11f, -0.24f}, -FORWARD, 0.18f);
    const Outline wing{{0, 0},         {0.36f, 0.46f}, {0.85f, 0.42f},  {0.66f, 0.24f},
                       {0.68f, 0.02f}, {0.45f, 0.04f}, {0.34f, -0.16f}, {0.2f, -0.06f}};
    doll.prop =
        (Puff(wing, 0.05f).Paint("ember") + Thread({wing[0], wing[1], wing[2]}, "pine", 0.035f))
            .Rotate({0, 30, 0})
            .Move({0.1f, 0.05f, -0.26f})
            .Mirror();
    doll.waist.PaintBand("gold", FORWARD, 0.19f, 1);
    doll.waist +=
        Horn({{0, -0.15f, -0.15f}, {0, -0.32f, -0.48f}, {0, -0.36f, -0.78f}, {0, -0.2f, -1.02f}},
             0.2f)
            .Paint("pine") +
        Spike({0, -0.12f, -0.44f}, {0, 1, -0.5f}, 0.17f) + Spike({0, -0.24f, -0.66f}, UP, 0.15f) +
        Spike({0, -0.24f, -0.98f}, {0, 1, -1}, 0.22f);
    // Side runs over outer, middle and outer claw. Its absolute value pulls the outer ones back,
    // on the foot from 0.26 to 0.22, to follow the rounded toe and mitten.
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        doll.foot += Cone(0.045f, 0.14f, 4)
                         .Aim({side * 0.3f, 0, 1})
                         .Move({side * 0.085f, -0.14f, 0.26f - 0.04f * std::abs(side)});
        doll.hand += Cone(0.035f, 0.11f, 4)
                         .Aim({1, 0, side * 0.3f})
                         .Move({0.29f - 0.03f * std::abs(side), 0, side * 0.075f});
    }
    return doll;
}

Costume Knight() {
    const Colour steel = Mix("stone", "sky", 0.35f).Lighter(0.35f);
    Costume doll({"sand", steel, "stone", steel, "stone", steel, steel});
    // Three cuts leave the front of a shell between -0.1 and 0.12. The slits are sewn on while it
    // still faces forward, as SewOnFront works along z; later it is tilted up by 42 degrees to
    // bare the face.
    Mesh visor = Ellipsoid({0.5f, 0.36f, 0.42f}, 10, 6)
                     .Trim(-FORWARD, 0)
                     .Trim(UP, 0.12f)
                     .Trim(-UP, 0.1f)
                     .Paint(steel.Darker(0.15f));
    for (const float slit : {-0.18f, -0.06f, 0.06f, 0.18f}) {
        SewOnFront(visor, Felt(RectangleOutline({0.045f, 0.13f}), "ink"), {slit, 0.01f});
    }
    doll.head +=
        Hood(steel, "gold") +
        visor.TwoSided().Move(FORWARD * 0.14f).Rotate({-42, 0, 0}).Move({0, 0.46f, 0}) +
        Button(0.1f, "gold").Rotate({0, 90, 0}).Move({0.5f, 0.5f, 0.08f}).Mirror() +
        Cylinder(0.06f, 0.12f, 6).Move({0, 0.82f, -0.06f}).Paint("gold") +
        Tube(Smooth({{0, 0.9f, -0.06f}, {0, 1.14f, -0.16f}, {0, 1.12f, -0.45f}, {0, 0.8f, -0.66f}}),
             {{0, 0.05f}, {0.4f, 0.16f}, {1, 0.02f}})
            .Scale({0.7f, 1, 1})
            .Paint("lava")
            .Speckle(0.12f);
    // Stretching comes before sewing, so the star is draped on the final shape.
    doll.chest.Scale({1.05f, 1, 1.15f}).PaintBand("ocean", RIGHT, -0.19f, 0.19f);
    SewOnFront(doll.chest, Star(0.13f), {0, -0.01f});
    doll.prop = (Extrude(Symmetric({{0, -0.62f}, {0.07f, -0.5f}, {0.07f, 0.25f}}), 0.04f, 0.015f)
                     .Paint(steel) +
                 (Box({0.34f, 0.06f, 0.07f}, 0.015f).Move(UP * 0.27f) +
                  Geosphere(0.06f, 0).Move(UP * 0.52f))
                     .Paint("gold") +
                 Cylinder(0.035f, 0.2f, 6).Move(UP * 0.29f).Paint("bark"))
                    .Rotate({0, 0, -55})
                    .Move({0.1f, 0, -0.35f});
    // The cut at -0.04 opens the shell below, so its inside needs TwoSided, and the gold reaches
    // just past the cut to 0.01 as a rim.
    doll.upperArm += Ellipsoid({0.21f, 0.19f, 0.2f}, 8, 6)
                         .Trim(-UP, 0.04f)
                         .Paint(steel)
                         .PaintBand("gold", UP, -1, 0.01f)
                         .TwoSided()
                         .Move({0.1f, 0.02f, 0});
    doll.lowerArm.Paint(steel) += ArmCuff("gold", 0.22f);
    doll.waist += Skirt(0.38f, 0.47f)
                      .Paint(steel)
                      .PaintBand("ocean", RIGHT, -0.17f, 0.17f)
                      .PaintBand("gold", UP, -1, -0.33f) +
                  Belt("bark", "gold");
    // The shin's origin is the knee, so a button near zero covers the joint and moves with the
    // shin.
    doll.lowerLeg += Button(0.1f, "gold").Move({0, -0.01f, 0.11f});
    doll.foot += Cone(0.1f, 0.2f, 5).Aim(FORWARD).Move({0, -0.11f, 0.23f}).Paint(steel);
    return doll;
}

const Chapter CHAPTER([](Cookbook& book) {
    AddCostume(book, "Costumes/Wizard", Wizard);
    AddCostume(book, "Costumes/Astronaut", Astronaut);
    AddCostume(book, "Costumes/Dragon", Dragon);
    AddCostume(book, "Costumes/Knight", Knight);
});

}  // namespace
}  // namespace kerfu::content
