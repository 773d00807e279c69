/*
 * Builds and reshapes meshes held as plain lists of coloured triangles, and finds their bounds and
 * where rays hit them. The moving, scaling and turning methods work on the mesh in place through
 * Warp and return it, so that calls can be chained; those that multiply it append changed copies.
 */
#include "library/mesh.h"

#include <algorithm>
#include <limits>

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

namespace kerfu::content {
namespace {

constexpr float FAR = std::numeric_limits<float>::max();
/// Twice the area, in square metres, below which a triangle is a line.
constexpr float LEAST_AREA = 1e-8f;

// Points along the face's normal, by the order of its corners, and is twice the triangle's area
// long.
Vec3 AreaVector(const Face& face) {
    const auto& [a, b, c] = face.corners;
    return glm::cross(b.position - a.position, c.position - a.position);
}

/// The distance along a ray to a face, or FAR. Edges count as inside, so no ray slips through.
float DistanceTo(const Face& face, Vec3 from, Vec3 direction) {
    constexpr float EDGE = 1e-4f;
    const auto& [a, b, c] = face.corners;
    // Solves from + t * direction = a + u * (b - a) + v * (c - a), so that hit holds u, v and t. A
    // determinant near 0 means that the ray runs along the face or the face has no area.
    const glm::mat3 basis(b.position - a.position, c.position - a.position, -direction);
    if (std::abs(glm::determinant(basis)) < LEAST_AREA) return FAR;
    const Vec3 hit = glm::inverse(basis) * (from - a.position);
    const bool inside = hit.x >= -EDGE && hit.y >= -EDGE && hit.x + hit.y <= 1 + EDGE;
    return inside && hit.z >= 0 ? hit.z : FAR;
}

}  // namespace

Vec3 Face::Centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Face::Normal() const {
    const Vec3 area = AreaVector(*this);
    // A face without area has no direction to normalize, so it gets UP instead of NaN.
    return glm::length(area) > 0 ? glm::normalize(area) : UP;
}

void Face::Paint(Colour colour) {
    for (Vertex& corner : corners) corner.colour = colour;
}

Bounds Mesh::GetBounds() const {
    // Starts inside out so that the first corner sets both ends. An empty mesh keeps these values,
    // with min above max.
    Bounds bounds{Vec3(FAR), Vec3(-FAR)};
    for (const Face& face : faces) {
        for (const Vertex& corner : face.corners) {
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
    }
    return bounds;
}

std::optional<Vec3> Mesh::Raycast(Vec3 from, Vec3 direction) const {
    float nearest = FAR;
    for (const Face& face : faces) nearest = std::min(nearest, DistanceTo(face, from, direction));
    if (nearest == FAR) return std::nullopt;
    // The distance counts in lengths of direction, so direction needn't be a unit vector.
    return from + direction * nearest;
}

Mesh& Mesh::operator+=(const Mesh& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Mesh operator+(Mesh left, const Mesh& right) {
    left += right;
    return left;
}

Mesh& Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Colour colour) {
    const Face face{{{{a, colour}, {b, colour}, {c, colour}}}};
    // Slivers are dropped silently, so shapes may let corners coincide, as at a pole, and a quad
    // may come out as one triangle.
    if (glm::length(AreaVector(face)) > LEAST_AREA) faces.push_back(face);
    return *this;
}

Mesh& Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour) {
    // Split along a to c, so the corners must be given in order around the edge.
    return AddTriangle(a, b, c, colour).AddTriangle(a, c, d, colour);
}

Mesh& Mesh::Move(Vec3 offset) {
    return Warp([&](Vec3 point) { return point + offset; });
}

Mesh& Mesh::Scale(float factor) {
    return Scale(Vec3(factor));
}

Mesh& Mesh::Scale(Vec3 factors) {
    // An odd number of negative factors mirrors the mesh and would turn its faces inside out. Two,
    // as in (-1, -1, 1), amount to a half turn and need no flip.
    if (factors.x * factors.y * factors.z < 0) Flip();
    return Warp([&](Vec3 point) { return point * factors; });
}

Mesh& Mesh::Rotate(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Applied to a point, the turn about z comes first, then x, then y.
    const glm::mat3 rotation(glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
    return Warp([&](Vec3 point) { return rotation * point; });
}

Mesh& Mesh::Aim(Vec3 direction) {
    // The mesh is taken to point along UP beforehand; a direction of zero length can't be
    // normalized.
    const glm::quat rotation = glm::rotation(UP, glm::normalize(direction));
    return Warp([&](Vec3 point) { return rotation * point; });
}

Mesh& Mesh::Mirror() {
    // The copy is complete before anything is appended, so the mesh never inserts from its own
    // growing list.
    return *this += Copy().Scale({-1, 1, 1});
}

Mesh& Mesh::Radial(int count) {
    // Copies come from the mesh as it was, or each round would double what is there. A count of 4
    // adds turns of 90, 180 and 270 degrees.
    const Mesh original = *this;
    for (int i = 1; i < count; ++i) *this += original.Copy().Rotate({0, 360.0f * i / count, 0});
    return *this;
}

Mesh& Mesh::TwoSided() {
    return *this += Copy().Flip();
}

}  // namespace kerfu::content
