/*
 * Makes flat trimmings in the x-y plane, facing +z, and fastens them to limbs. SewOnFront moves a
 * piece into place, drapes it over the limb and merges it in, so a later piece also rests on
 * earlier ones. SewOnBack reuses that by mirroring the limb in z for a moment.
 */
#include "recipes/doll/sewing.h"

namespace kerfu::content {

Mesh Thread(const Outline& line, Colour colour, float radius) {
    return Tube(AtDepth(line, radius / 2), radius, 4).Paint(colour);
}

Mesh Stitches(const Outline& line, Colour colour, float length) {
    Mesh stitches;
    for (size_t i = 0; i < line.size(); ++i) {
        // The direction comes from both neighbours, or from one at the ends. The line needs two
        // distinct points, as normalising zero gives no direction.
        const Vec2 along =
            glm::normalize(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]);
        const Vec2 across = Vec2(-along.y, along.x) * length / 2.0f;
        stitches += Tube(AtDepth({line[i] - across, line[i] + across}, 0.018f), 0.011f, 3);
    }
    return stitches.Paint(colour);
}

Mesh Felt(const Outline& outline, Colour colour, int layer) {
    constexpr float CLEARANCE = 0.01f, THICKNESS = 0.008f;
    Mesh felt = Puff(outline, 0).Remove([](const Face& face) { return face.Normal().z < 0; });
    const Vec3 size = felt.GetBounds().Size();
    // Larger pieces get more vertices so that they can bend when draped.
    if (std::max(size.x, size.y) > 0.155f) felt.Subdivide();
    return felt.Paint(colour).Move(FORWARD * (CLEARANCE + THICKNESS * layer));
}

Mesh Patch(float size, Colour colour, float degrees) {
    Mesh patch = Felt(RectangleOutline(Vec2(size), size / 10), colour);
    for (int side = 0; side < 4; ++side) {
        patch += Stitches({{-size / 5, size / 2}, {size / 5, size / 2}}, "bark", size / 4)
                     .Rotate({0, 0, 90.0f * side});
    }
    return patch.Rotate({0, 0, degrees});
}

Mesh Button(float radius, Colour colour) {
    return Lathe({{radius, 0}, {radius * 0.8f, radius * 0.5f}, {0, radius * 0.6f}}, 7)
        .Paint(colour)
        .Aim(FORWARD);
}

Outline HeartOutline(float size) {
    Outline heart = Symmetric(
        {{0, -0.5f}, {0.42f, -0.05f}, {0.52f, 0.22f}, {0.38f, 0.44f}, {0.16f, 0.44f}, {0, 0.26f}});
    for (Vec2& point : heart) point *= size;
    return heart;
}

void SewOnFront(Mesh& limb, Mesh trimming, Vec2 at) {
    limb += trimming.Move({at, 0}).Drape(limb);
}

void SewOnBack(Mesh& limb, Mesh trimming, Vec2 at) {
    // Scaling by -1 twice restores the limb, and x keeps its meaning, so a positive x is on the
    // doll's right at the back as well.
    SewOnFront(limb.Scale({1, 1, -1}), std::move(trimming), at);
    limb.Scale({1, 1, -1});
}

}  // namespace kerfu::content
