// What moves above and beside the track: a kite in the wind over a gap, birds, fish, a chest that
// opens. None of it is baked, since all of it moves.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

/// A diamond kite with its cross spars, about 1.6 m tall, facing -z.
Mesh Kite() {
    const Outline diamond{{0, 1}, {0.55f, 0.25f}, {0, -0.7f}, {-0.55f, 0.25f}};
    Mesh kite = Puff(diamond, 0.12f).Paint("rose").PaintBand("gold", RIGHT, -0.18f, 0.18f);
    kite += Box({0.04f, 1.7f, 0.04f}).Move({0, 0.15f, -0.08f}).Paint("bark");
    kite += Box({1.1f, 0.04f, 0.04f}).Move({0, 0.25f, -0.08f}).Paint("bark");
    // Bows down its tail, shrinking away from the kite.
    for (int bow = 0; bow < 4; ++bow) {
        const float size = 0.22f - 0.03f * static_cast<float>(bow);
        kite += Puff(StarOutline(size, size * 0.35f, 4), 0.05f)
                    .Move({0, -0.95f - 0.4f * static_cast<float>(bow), 0.05f})
                    .Paint(bow % 2 == 0 ? "sky" : "gold");
    }
    return kite.TwoSided();
}

/// The stake that holds the line, 2.2 m tall.
Mesh KitePost() {
    return Cylinder(0.09f, 2.2f, 6).Paint("bark") +
           Torus(0.12f, 0.04f, 8, 4).Rotate({90, 0, 0}).Move({0, 2, 0}).Paint("cream");
}

/// One metre of line along +z, which the kite stretches to its length.
Mesh KiteLine() {
    return Box({1, 1, 1}).Move({0, 0, 0.5f}).Paint("cream");
}

/// A gull's body, 0.9 m long, looking along +z.
Mesh BirdBody() {
    Mesh body = Ellipsoid({0.16f, 0.15f, 0.45f}, 8, 4).Paint("white");
    body += Sphere(0.12f, 8, 4).Move({0, 0.08f, 0.4f}).Paint("white");
    body += Cone(0.05f, 0.16f, 4).Rotate({90, 0, 0}).Move({0, 0.07f, 0.52f}).Paint("gold");
    body += Puff({{0, 0}, {0.14f, -0.22f}, {-0.14f, -0.22f}}, 0.04f)
                .Rotate({90, 0, 0})
                .Move({0, 0, -0.42f})
                .Paint("stone");
    return body;
}

/// The left wing, hinged at the origin and reaching out along -x.
Mesh BirdWing() {
    const Outline wing{{0, 0.14f}, {-0.5f, 0.16f}, {-1.05f, -0.02f}, {-0.45f, -0.16f}, {0, -0.12f}};
    return Puff(wing, 0.04f)
        .Rotate({90, 0, 0})
        .Paint("white")
        .PaintWhere("ink", [](const Face& face) { return face.Centre().x < -0.78f; })
        .TwoSided();
}

/// A small trout, 0.6 m long along +z, with enough rings for its body to bend.
Mesh Fish(Colour back) {
    Mesh fish = Lathe({{0, -0.3f}, {0.06f, -0.22f}, {0.1f, -0.05f}, {0.09f, 0.15f}, {0, 0.3f}}, 7)
                    .Rotate({90, 0, 0})
                    .Scale({0.75f, 1, 1})
                    .Paint(Colour("cream").Lighter(0.1f))
                    .PaintFacing(back, UP, 70);
    fish += Puff({{0, 0}, {0.14f, -0.16f}, {-0.14f, -0.16f}}, 0.03f)
                .Rotate({90, 0, 90})
                .Move({0, 0, -0.3f})
                .Paint(back);
    return fish;
}

/// A chest of planks, 1.4 m wide, open at the top; the lid is hinged along its back edge.
Mesh Chest() {
    Mesh chest = Box({1.4f, 0.8f, 0.9f}, 0.04f).Move({0, 0.4f, 0}).Paint("clay");
    for (const float x : {-0.62f, 0.62f}) {
        chest += Box({0.1f, 0.84f, 0.94f}).Move({x, 0.42f, 0}).Paint("bark");
    }
    chest += Box({0.2f, 0.22f, 0.06f}).Move({0, 0.62f, -0.47f}).Paint("gold");
    return chest.Speckle();
}

/// Hinged at the origin, reaching forward along -z over the chest.
Mesh ChestLid() {
    Mesh lid = Box({1.44f, 0.16f, 0.94f}, 0.04f).Move({0, 0.08f, -0.47f}).Paint("clay");
    for (const float x : {-0.62f, 0.62f}) {
        lid += Box({0.1f, 0.2f, 0.98f}).Move({x, 0.1f, -0.47f}).Paint("bark");
    }
    return lid.Speckle();
}

/// The heap of gold that shows over the rim.
Mesh Hoard() {
    Mesh hoard = Blob({0.6f, 0.18f, 0.36f}, 0.1f, 4).Move({0, 0.78f, 0}).Paint("gold");
    Random random(11);
    for (int coin = 0; coin < 7; ++coin) {
        const Vec3 at(random.Range(-0.5f, 0.5f), 0.88f, random.Range(-0.3f, 0.3f));
        hoard += Cylinder(0.12f, 0.03f, 8)
                     .Rotate({random.Range(-30, 30), 0, random.Range(-30, 30)})
                     .Move(at)
                     .Paint(Colour("gold").Lighter(0.3f));
    }
    return hoard;
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Chest", [] {
        return Model().Add("Chest", Chest()).Add("Lid", ChestLid()).Add("Hoard", Hoard());
    });
    book.Add("Models/Kite", [] {
        return Model().Add("Kite", Kite()).Add("Post", KitePost()).Add("Line", KiteLine());
    });
    book.Add("Models/Bird", [] {
        return Model()
            .Add("Body", BirdBody())
            .Add("LeftWing", BirdWing())
            .Add("RightWing", BirdWing().Scale({-1, 1, 1}));
    });
    book.Add("Models/Fish", [] {
        return Model()
            .Add("Trout", Fish(Mix("ocean", "ink", 0.5f)))
            .Add("Char", Fish(Mix("teal", "ink", 0.6f)))
            .Add("Dace", Fish(Mix("bark", "ink", 0.4f)));
    });
});

}  // namespace
}  // namespace kerfu::content
