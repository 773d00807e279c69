// The doll's four expressions, in the head's space. They fit every costume.

#include "recipes/doll/costume.h"

namespace kerfu::content {
namespace {

// Only the right eye's place is given, since Sewn mirrors it. Depth is zero because Drape brings
// everything to the skull.
constexpr Vec3 EYE{0.175f, 0.425f, 0};
constexpr Vec3 MOUTH{0, 0.25f, 0};

/// The holes are dim and the glint bright: a bold cross of thread would read as a dead eye.
Mesh ButtonEye(float radius) {
    const Mesh rim = Lathe({{radius, 0}, {radius, 0.035f}, {radius * 0.8f, 0.045f}}, 10);
    const Mesh dish = Lathe({{radius * 0.8f, 0.045f}, {radius * 0.7f, 0.035f}, {0, 0.035f}}, 10);
    const Mesh holes =
        Cone(radius * 0.13f, 0.004f, 5).Move({radius * 0.2f, 0.04f, radius * 0.2f}).Radial(4);
    // The glint is added after Aim, so its place is given as seen from the front, and at 0.052 it
    // clears the rim's 0.045.
    return (rim.Copy().Paint("ink") + dish.Copy().Paint("ink") + holes.Copy().Paint("basalt"))
               .Aim(FORWARD) +
           Polygon(CircleOutline(radius * 0.3f, 7)).Move({radius * 0.32f, radius * 0.4f, 0.052f});
}

Mesh Cheeks() {
    return Felt(CircleOutline(0.058f, 8), "rose")
        .Scale({1.1f, 0.8f, 1})
        .Move({0.27f, 0.275f, 0})
        .Mirror();
}

Mesh OpenMouth(const Outline& outline, float tongueHeight) {
    return Felt(outline, Mix("ink", "lava", 0.2f)) + Felt(CircleOutline(0.05f, 7), "rose", 2)
                                                         .Scale({1.15f, 0.65f, 1})
                                                         .Move(UP * tongueHeight);
}

Mesh Sewn(Mesh eyes, Mesh mouth) {
    // Draping comes last, on the same mesh that the heads are made from, so the pieces follow its
    // surface. The mouth is not mirrored and may be lopsided.
    return (eyes.Move(EYE).Mirror() + mouth.Move(MOUTH) + Cheeks()).Drape(Skull());
}

Mesh ShockedFace() {
    Outline gape = CircleOutline(0.085f, 10);
    for (Vec2& point : gape) point = point * Vec2(1, 1.15f) - Vec2(0, 0.035f);
    return Sewn(
        Felt(CircleOutline(0.128f, 12), "white") + ButtonEye(0.078f).Move({-0.012f, 0, 0.005f}),
        OpenMouth(gape, -0.085f));
}

Mesh WincingFace() {
    // The two threads meet on the side of the nose.
    const Mesh eye = Thread({{0.08f, 0.075f}, {0, 0.04f}, {-0.075f, -0.005f}}, "ink", 0.026f) +
                     Thread({{0.085f, -0.06f}, {0, -0.03f}, {-0.075f, 0.005f}}, "ink", 0.026f);
    const Outline grimace = RectangleOutline({0.28f, 0.105f}, 0.03f);
    Mesh mouth = Felt(RectangleOutline({0.32f, 0.14f}, 0.04f), "ink") + Felt(grimace, "white", 2);
    for (const float x : {-0.07f, 0.0f, 0.07f}) {
        // The white felt is raised to layer 2, so the lines across it are lifted by 0.025 to stay
        // in front.
        mouth += Thread({{x, -0.055f}, {x, 0.055f}}, "ink", 0.007f).Move(FORWARD * 0.025f);
    }
    return Sewn(eye, mouth.Rotate({0, 0, 6}).Move(UP * -0.03f));
}

Mesh RelievedFace() {
    const Outline smile = ArcOutline(0.17f, 230, 310, 4);
    return Sewn(Thread(ArcOutline(0.085f, 200, 340, 5), "ink", 0.024f).Move(UP * 0.035f),
                (Thread(smile, "ink") + Stitches(smile, "ink", 0.05f)).Move(UP * 0.13f));
}

const Chapter CHAPTER([](Cookbook& book) {
    // Being static, the table outlives this call, and the lambdas can use it without capturing it.
    static constexpr std::array FACES{
        std::pair{"Happy", &HappyFace}, std::pair{"Shock", &ShockedFace},
        std::pair{"Wince", &WincingFace}, std::pair{"Relief", &RelievedFace}};
    book.Add("Models/DollFaces", [] {
        Model model;
        for (const auto& [name, make] : FACES) model.Add(name, make());
        return model;
    });
    book.AddPreview("Dressed/Faces", [] {
        Model model;
        // The faces are thin pieces without a head, so the preview lays them on a painted skull.
        for (const auto& [name, make] : FACES) model.Add(name, make() + Skull().Paint("sand"));
        return model;
    });
});

}  // namespace

Mesh HappyFace() {
    // The arc covers almost a lower half circle, so closing its outline gives the mouth a straight
    // top edge.
    return Sewn(ButtonEye(0.1f),
                OpenMouth(ArcOutline(0.135f, 186, 354, 8), -0.092f).Move(UP * 0.03f));
}

}  // namespace kerfu::content
