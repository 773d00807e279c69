// Things that move or spring during a run, and the landing marker.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

/// Plates of dark crust on a molten core, which shows in the cracks.
Mesh Boulder() {
    // Jitter makes the triangles uneven, and the warp then puts each point back near radius 0.9.
    // The hash depends on position alone, so corners shared by several faces move together and the
    // surface stays closed.
    const Mesh core = Geosphere(0.9f).Jitter(0.16f, 7).Warp(
        [](Vec3 p) { return glm::normalize(p) * (0.9f + 0.07f * Hash(p)); });
    Mesh boulder = core.Copy().Paint("ember").PaintBlotches("gold", 0.4f, 0.35f);
    Random random(3);
    // Walks the untouched core, since `boulder` gains faces inside the loop.
    for (const Face& face : core.faces) {
        const Vec3 centre = face.Centre();
        const Vec3 peak = centre * random.Range(1.06f, 1.18f);
        const Colour crust = Mix("ink", "basalt", random.Range(0, 0.8f));
        const auto corner = [&](size_t i) {
            // Stops 14% short of the real corner, which leaves the cracks open, and lifts the
            // plate by 1% to keep it clear of the core. The remainder lets corner(3) wrap to the
            // first.
            return glm::mix(centre, face.corners[i % 3].position, 0.86f) * 1.01f;
        };
        for (size_t i = 0; i < 3; ++i) boulder.AddTriangle(corner(i), corner(i + 1), peak, crust);
    }
    return boulder;
}

Mesh BouncePad() {
    const Mesh dome = Lathe({{2.3f, 0.6f}, {2.5f, 0.8f}, {2.2f, 1.2f}, {1.3f, 1.5f}, {0, 1.6f}}, 14)
                          .Paint("plum")
                          .PaintBand("rose", UP, 0, 0.85f);
    // The stem ends on the ring where the dome begins, with the same 14 sides, so their edges
    // meet.
    Mesh pad =
        dome + Lathe({{1.2f, -0.8f}, {0.85f, 0.2f}, {1, 0.7f}, {2.3f, 0.6f}}, 14).Paint("cream");
    for (int i = 0; i < 11; ++i) {
        // The golden angle with a root for the radius spreads the spots evenly. The last lies 0.6
        // * sqrt(10.2) = 1.92 out, still over the dome; a ray that missed would make value()
        // throw.
        const Vec2 around = Polar(137.5f * i, 0.6f * std::sqrt(i + 0.2f));
        // Cast at the dome alone, so a spot never lands on an earlier one.
        const Vec3 at = dome.Raycast({around.x, 2, around.y}, -UP).value();
        pad +=
            Ellipsoid({0.34f, 0.09f, 0.34f}, 7, 2).Aim(at * Vec3(1, 4, 1)).Move(at).Paint("cream");
    }
    return pad.Speckle();
}

Mesh ShieldBubble() {
    return Geosphere(1, 2).PaintFaces([](const Face& face) {
        const float shimmer = Ramp(-1, 1, Hash(face.Centre()));
        // Squaring the shimmer keeps most faces faint: at 0.5 the opacity is 0.225, well below the
        // middle of its range.
        return Colour("sky")
            .Lighter(shimmer * 0.6f)
            .WithAlpha(Lerp(0.15f, 0.45f, shimmer * shimmer));
    });
}

/// White, to be tinted, with a shade around it that holds against snow.
Image MarkerPiece(const Figure& figure) {
    return Image(128, 128)
        .Draw(figure.Grown(0.05f), Colour("ink").WithAlpha(0.4f), 0.08f)
        .Draw(figure, Colour());
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Boulder", Boulder);
    book.Add("Models/BouncePad", BouncePad);
    book.Add("Models/ShieldBubble", ShieldBubble);
    book.Add("Models/Star", [] { return Puff(StarOutline(0.16f, 0.08f), 0.1f).Paint("gold"); });
    book.Add("Models/Card", [] {
        // The second texture coordinate is turned over because images run downwards: the upper
        // left corner gets {0, 0} and the lower right {1, 1}.
        return Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}})
            .MapTexture([](Vec3 point) { return Vec2(0.5f + point.x, 0.5f - point.y); });
    });
    book.Add("Images/Marker/Circle",
             [] { return MarkerPiece(Disc(0.76f).Edge(0.2f) | Disc(0.2f)); });
    book.Add("Images/Marker/Arrow", [] {
        // The middle point is the lowest, so the arrow points down.
        return MarkerPiece(Stroke({{-0.6f, 0.35f}, {0, -0.35f}, {0.6f, 0.35f}}, 0.42f));
    });
});

}  // namespace
}  // namespace kerfu::content
