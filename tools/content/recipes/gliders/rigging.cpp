/*
 * Builds the parts that gliders share and registers the finished ones. Cloth and Spar lie flat at
 * y = 0, so a recipe can paint and join them before one pass through Hoist bends them together.
 * Trapeze comes out at its real height and is added after that pass. AddGlider stores a recipe
 * that makes the mesh and cuts it into pieces.
 */
#include "recipes/gliders/rigging.h"

namespace kerfu::content {

Mesh Cloth(const Outline& outline, Colour colour, int fineness) {
    // The quarter turn would leave the polygon facing down, hence the flip. Subdividing gives
    // Hoist points to bend.
    return Polygon(outline).Flip().Rotate({90, 0, 0}).Subdivide(fineness).Paint(colour);
}

Mesh Hoist(Mesh flat, const std::function<float(float, float)>& rise) {
    return flat.Warp([&](Vec3 p) { return p + UP * (WING_HEIGHT + rise(p.x, p.z)); });
}

Mesh Spar(const Outline& line, Colour colour, float radius) {
    Path path;
    for (const Vec2 point : line) path.emplace_back(point.x, 0, point.y);
    return Tube(Smooth(path, 2), radius, 5).Paint(colour);
}

Mesh Trapeze(Colour colour, float rise) {
    constexpr Vec3 BAR_END{0.72f, -0.35f, 0.65f};
    const float top = WING_HEIGHT + rise - 0.02f;
    const Mesh frame = Tube({BAR_END, {0.3f, top, 0.3f}}, 0.04f, 5) +
                       Tube({BAR_END, BAR_END * Vec3(0, 1, 1)}, 0.04f, 5) +
                       Geosphere(0.075f, 0).Move(BAR_END);
    const Mesh sling = Tube({{0.2f, 0.1f, -0.1f}, {0.16f, top, -0.1f}}, 0.018f, 3).Paint("cream");
    return (frame.Copy().Paint(colour) + sling).Mirror();
}

void AddGlider(Cookbook& book, const std::string& name, Mesh (*make)()) {
    book.Add("Models/Gliders/" + name, [=] {
        constexpr float WING_ROOT = 0.8f;
        const Mesh whole = make().Speckle(0.035f);
        // Trim keeps what lies below the given distance along its direction. The middle spans x
        // from -0.8 to 0.8 and is cut at z = 0, so the four pieces together make up the whole.
        const Mesh middle = whole.Copy().Trim(RIGHT, WING_ROOT).Trim(-RIGHT, WING_ROOT);
        return Model()
            .Add("Whole", whole)
            .Add("Piece0", whole.Copy().Trim(RIGHT, -WING_ROOT))
            .Add("Piece1", whole.Copy().Trim(-RIGHT, -WING_ROOT))
            .Add("Piece2", middle.Copy().Trim(-FORWARD, 0))
            .Add("Piece3", middle.Copy().Trim(FORWARD, 0));
    });
    book.AddPreview("Aloft/" + name, make);
}

}  // namespace kerfu::content
