// The bat that lives under the cave's roof. Its wings are meshes of their own, hinged at the
// shoulder on the z axis, so that the template can flap them.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

const char* const FUR = "basalt";

/// The right wing, from the shoulder out along +x, lying flat with its leading edge to +z.
Mesh Wing() {
    const Outline edge = {{0, 0.07f},      {0.16f, 0.12f},  {0.34f, 0.1f},  {0.5f, 0.05f},
                          {0.46f, -0.03f}, {0.38f, -0.01f}, {0.3f, -0.07f}, {0.21f, -0.03f},
                          {0.12f, -0.08f}, {0.05f, -0.04f}, {0, -0.06f}};
    Mesh fingers =
        Tube({{0, 0.01f, 0.05f}, {0.22f, 0.01f, 0.11f}, {0.5f, 0.01f, 0.05f}}, 0.012f, 3);
    return Polygon(edge).TwoSided().Rotate({90, 0, 0}).Paint(Colour(FUR).Darker(0.35f)) +
           fingers.Paint(Colour(FUR).Darker(0.55f));
}

Mesh Body() {
    const Mesh ear = Cone(0.035f, 0.09f, 4).Rotate({-15, 0, 12}).Move({0.04f, 0.07f, 0.14f});
    const Mesh eye = Sphere(0.016f, 5, 3).Paint("gold").Move({0.032f, 0.04f, 0.205f});
    return Ellipsoid({0.085f, 0.08f, 0.14f}, 8, 5).Paint(FUR) +
           Sphere(0.075f, 8, 5).Move({0, 0.02f, 0.15f}).Paint(FUR) +
           (ear.Copy().Paint(FUR) + eye).Mirror();
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Cave/Bat", [] {
        return Model()
            .Add("Body", Body())
            .Add("LeftWing", Wing().Scale({-1, 1, 1}).Flip(), {-0.06f, 0.02f, 0})
            .Add("RightWing", Wing(), {0.06f, 0.02f, 0});
    });
});

}  // namespace
}  // namespace kerfu::content
