#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "library/colour.h"

namespace kerfu::content {

struct Vertex {
    Vec3 position{0};
    Colour colour{};
    /// (0, 0) is an image's top left.
    Vec2 uv{0};
};

/// A flat-shaded triangle. Its corners run clockwise when seen from the front.
struct Face {
    Vec3 Centre() const;
    Vec3 Normal() const;
    void Paint(Colour colour);

    std::array<Vertex, 3> corners;
    int submesh = 0;
};

struct Bounds {
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }

    Vec3 min, max;
};

/// Loose coloured triangles in game coordinates: metres, +x right, +y up, +z forward.
/// Every edit works in place and returns the mesh, so edits chain; `Copy()` starts a new chain.
class Mesh {
public:
    using FaceTest = std::function<bool(const Face&)>;

    Mesh Copy() const { return *this; }
    Bounds GetBounds() const;
    /// The nearest point at which a ray meets a face.
    std::optional<Vec3> Raycast(Vec3 from, Vec3 direction) const;

    // Building. Triangles without area are dropped.
    Mesh& operator+=(const Mesh& other);
    Mesh& AddTriangle(Vec3 a, Vec3 b, Vec3 c, Colour colour = {});
    Mesh& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour = {});

    // Placing, always about the origin.
    Mesh& Move(Vec3 offset);
    Mesh& Scale(float factor);
    /// A negative factor mirrors, and faces still look outwards.
    Mesh& Scale(Vec3 factors);
    /// Degrees, about z, then x, then y, as in the game: +x pitches the nose down, +y turns right.
    Mesh& Rotate(Vec3 degrees);
    /// Turns the mesh's +y towards a direction.
    Mesh& Aim(Vec3 direction);

    // Repeating.
    /// Adds the mirror image across x = 0.
    Mesh& Mirror();
    /// Becomes `count` copies spread around the y axis.
    Mesh& Radial(int count);
    /// Adds the back of every face, for leaves, sails and capes.
    Mesh& TwoSided();

    // Reshaping.
    Mesh& Warp(const std::function<Vec3(Vec3)>& move);
    /// Shifts every corner at random by up to `amount`. Corners that met still meet.
    Mesh& Jitter(float amount, int seed = 0);
    /// Turns the mesh inside out, for rooms and domes.
    Mesh& Flip();
    Mesh& Remove(const FaceTest& test);
    /// Splits every face into four, `times` over.
    Mesh& Subdivide(int times = 1);
    /// Splits faces along the plane dot(position, normal) = offset, so that paint can end there.
    Mesh& Cut(Vec3 normal, float offset);
    /// Cuts, and removes what lies on the side that the normal points to.
    Mesh& Trim(Vec3 normal, float offset);
    /// Lays a mesh drawn around z = 0 onto the +z side of `surface`; its z becomes its height.
    Mesh& Drape(const Mesh& surface);
    /// Keeps about `share` of the faces, for a distant level of detail. Open borders stay put.
    Mesh& Simplify(float share);

    // Painting.
    Mesh& Paint(Colour colour);
    Mesh& PaintFaces(const std::function<Colour(const Face&)>& paint);
    /// Blends across faces, unlike the other painters.
    Mesh& PaintCorners(const std::function<Colour(const Vertex&)>& paint);
    Mesh& PaintWhere(Colour colour, const FaceTest& test);
    Mesh& PaintByHeight(const Gradient& gradient);
    /// Paints faces that look within `degrees` of a direction: snow on top, moss on one side.
    Mesh& PaintFacing(Colour colour, Vec3 direction, float degrees);
    /// Paints blotches about `size` wide; `cover` runs from 0 (none) to 1 (all).
    Mesh& PaintBlotches(Colour colour, float size, float cover, int seed = 0);
    /// Paints a crisp band where dot(position, axis) is between `from` and `to`.
    Mesh& PaintBand(Colour colour, Vec3 axis, float from, float to);
    /// Makes each face a little lighter or darker, which brings out the facets.
    Mesh& Speckle(float amount = 0.05f, int seed = 0);
    Mesh& MapTexture(const std::function<Vec2(Vec3)>& uvAt);
    /// Puts the faces in a sub-mesh of their own, to be drawn with another material.
    Mesh& Submesh(int index);

    std::vector<Face> faces;
};

Mesh operator+(Mesh left, const Mesh& right);

}  // namespace kerfu::content
