/*
 * Colours faces and corners in place, and sets their texture coordinates and sub-mesh. The
 * whole-face painters decide from a face's centre or normal, mostly through `PaintFaces` and
 * `PaintWhere`. Later paint replaces earlier paint, but `Speckle` shifts the colours it finds and
 * so belongs after them. `PaintBand` also splits faces.
 */
#include <cmath>

#include "library/mesh.h"

namespace kerfu::content {

Mesh& Mesh::Paint(Colour colour) {
    return PaintFaces([&](const Face&) { return colour; });
}

Mesh& Mesh::PaintFaces(const std::function<Colour(const Face&)>& paint) {
    for (Face& face : faces) face.Paint(paint(face));
    return *this;
}

Mesh& Mesh::PaintCorners(const std::function<Colour(const Vertex&)>& paint) {
    for (Face& face : faces) {
        for (Vertex& corner : face.corners) corner.colour = paint(corner);
    }
    return *this;
}

Mesh& Mesh::PaintWhere(Colour colour, const FaceTest& test) {
    for (Face& face : faces) {
        if (test(face)) face.Paint(colour);
    }
    return *this;
}

Mesh& Mesh::PaintByHeight(const Gradient& gradient) {
    return PaintFaces([&](const Face& face) { return Sample(gradient, face.Centre().y); });
}

Mesh& Mesh::PaintFacing(Colour colour, Vec3 direction, float degrees) {
    return PaintWhere(colour, [&](const Face& face) {
        // A larger cosine is a smaller angle: within 60 degrees means a dot product above 0.5. The
        // direction may have any length but zero.
        return glm::dot(face.Normal(), glm::normalize(direction)) > std::cos(glm::radians(degrees));
    });
}

Mesh& Mesh::PaintBlotches(Colour colour, float size, float cover, int seed) {
    constexpr float USUAL_PEAK = 0.7f;  // the noise seldom goes beyond this
    return PaintWhere(colour, [&](const Face& face) {
        // A cover of 0, 0.5 or 1 puts the threshold at -0.7, 0 or 0.7.
        return Noise(face.Centre() / size, seed) < Lerp(-USUAL_PEAK, USUAL_PEAK, cover);
    });
}

Mesh& Mesh::PaintBand(Colour colour, Vec3 axis, float from, float to) {
    // After the cuts a face lies on one side of each border, so its centre can speak for all of
    // it. The axis is not normalised: with {0, 2, 0}, a `from` of 1 lies at y = 0.5.
    return Cut(axis, from).Cut(axis, to).PaintWhere(colour, [&](const Face& face) {
        const float along = glm::dot(face.Centre(), axis);
        return along > from && along < to;
    });
}

Mesh& Mesh::Speckle(float amount, int seed) {
    for (Face& face : faces) {
        const float shift = Hash(face.Centre(), seed) * amount;
        for (Vertex& corner : face.corners) {
            corner.colour = shift > 0 ? corner.colour.Lighter(shift) : corner.colour.Darker(-shift);
        }
    }
    return *this;
}

Mesh& Mesh::MapTexture(const std::function<Vec2(Vec3)>& uvAt) {
    for (Face& face : faces) {
        for (Vertex& corner : face.corners) corner.uv = uvAt(corner.position);
    }
    return *this;
}

Mesh& Mesh::Submesh(int index) {
    for (Face& face : faces) face.submesh = index;
    return *this;
}

}  // namespace kerfu::content
