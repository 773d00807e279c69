/*
 * Generates solids and sheets. Many are stacks of rings that `Skin` joins with quads: `Lathe`
 * turns a profile, `Extrude` and `Puff` stack an outline, and `Sweep` carries a section along a
 * path for `Loft` to close. A ring may shrink to one point, since the mesh drops triangles without
 * area, which leaves a fan. Winding decides which way faces look: `Orient` settles it for flat
 * outlines, `Loft` corrects its result, and `Lathe` trusts its profile to run from +x towards +y.
 */
#include "library/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kerfu::content {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <typename Point>
Point Middle(const std::vector<Point>& points) {
    return std::accumulate(points.begin(), points.end(), Point(0)) /
           static_cast<float>(points.size());
}

/// Makes an outline run from +x towards +y.
void Orient(Outline& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) std::ranges::reverse(outline);
}

/// A corner with the ones before and after it.
std::array<Vec2, 3> Corner(const Outline& outline, size_t i) {
    const size_t count = outline.size();
    return {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
}

bool IsEar(const Outline& outline, size_t i) {
    const auto corner = Corner(outline, i);
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    // An ear turns left and holds no other point, so cutting it off stays within the shape.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                      Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

Outline Inset(const Outline& outline, float distance) {
    const auto inwards = [](Vec2 edge) { return glm::normalize(Vec2(-edge.y, edge.x)); };
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [a, b, c] = Corner(outline, i);
        const Vec2 first = inwards(b - a), second = inwards(c - b);
        // The divisor keeps both edges `distance` away: a right-angled corner moves by that much
        // along each edge, a point on a straight run just once. Neighbouring points must differ.
        inset.push_back(b + (first + second) * distance / (1 + glm::dot(first, second)));
    }
    return inset;
}

Mesh Skin(const std::vector<Path>& rings) {
    Mesh mesh;
    for (size_t r = 1; r < rings.size(); ++r) {
        // Rings need equally many points. Anticlockwise rings in x and y have to be stacked
        // towards +z, or the faces look inwards.
        const Path &from = rings[r - 1], &to = rings[r];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            mesh.AddQuad(from[i], from[next], to[next], to[i]);
        }
    }
    return mesh;
}

Mesh Icosahedron() {
    // Ten points zigzag round the y axis, even ones above and odd ones below. The remainder wraps
    // the index, so `rim(11)` is `rim(1)`. Five rounds of 4 triangles make 20.
    const auto rim = [](int i) {
        const Vec2 around = Polar(36.0f * (i % 10), 2);
        return glm::normalize(Vec3(around.y, i % 2 ? -1 : 1, around.x));
    };
    Mesh mesh;
    for (int i = 0; i < 10; i += 2) {
        mesh.AddTriangle(UP, rim(i), rim(i + 2));
        mesh.AddQuad(rim(i + 1), rim(i + 3), rim(i + 2), rim(i));
        mesh.AddTriangle(-UP, rim(i + 3), rim(i + 1));
    }
    return mesh;
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
    return Extrude(RectangleOutline(size, bevel), size.z, bevel * 0.8f);
}

Mesh Sphere(float radius, int sides, int rings) {
    return Lathe(ArcOutline(radius, -90, 90, rings), sides);
}

Mesh Ellipsoid(Vec3 radii, int sides, int rings) {
    return Sphere(1, sides, rings).Scale(radii);
}

Mesh Geosphere(float radius, int detail) {
    // Subdividing leaves new corners inside the ball, so they are pushed out to the radius. Detail
    // 2 gives 20 * 16 = 320 faces.
    return Icosahedron().Subdivide(detail).Warp([&](Vec3 p) { return glm::normalize(p) * radius; });
}

Mesh Blob(Vec3 radii, float roughness, int seed, int detail) {
    return Geosphere(1, detail).Warp(
        [&](Vec3 p) { return p * radii * (1 + roughness * 1.5f * Noise(p * 1.7f, seed, 2)); });
}

Mesh Capsule(float radius, float height, int sides) {
    // `height` includes the round ends, so it should be at least twice the radius. Radius 1 and
    // height 5 shift the arcs by 1.5 and leave a straight wall of 3.
    const Vec2 end(0, height / 2 - radius);
    Outline profile;
    for (const Vec2 point : ArcOutline(radius, -90, 0, 2)) profile.push_back(point - end);
    for (const Vec2 point : ArcOutline(radius, 0, 90, 2)) profile.push_back(point + end);
    return Lathe(profile, sides);
}

Mesh Torus(float radius, float thickness, int sides, int tubeSides) {
    // Both 0 and 360 degrees are kept, because `Lathe` does not join its last ring to its first.
    Outline profile = ArcOutline(thickness, 0, 360, tubeSides);
    for (Vec2& point : profile) point.x += radius;
    return Lathe(profile, sides);
}

Mesh Cylinder(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

Mesh Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Mesh Lathe(const Outline& profile, int sides) {
    std::vector<Path> rings;
    for (const Vec2 point : profile) {
        Path& ring = rings.emplace_back();
        // The cosine of 90 degrees is not quite 0 in a float. Snapping turns a pole into one exact
        // point, so that its empty triangles are dropped.
        const float radius = std::abs(point.x) < 1e-5f ? 0 : point.x;
        for (int i = 0; i < sides; ++i) {
            // Half a step on, so that a face and not an edge looks along +z.
            const Vec2 around = Polar(360 * (i + 0.5f) / sides, radius);
            ring.emplace_back(around.y, point.y, around.x);
        }
    }
    return Skin(rings);
}

Mesh Polygon(Outline outline) {
    Orient(outline);
    Mesh mesh;
    while (outline.size() >= 3) {
        // If no ear is found, as can happen when an outline crosses itself, the search ends at the
        // last corner. A point still goes each time, so the loop finishes.
        size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(outline, ear)) ++ear;
        const auto [a, b, c] = Corner(outline, ear);
        mesh.AddTriangle({a, 0}, {b, 0}, {c, 0});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return mesh;
}

Mesh Extrude(Outline outline, float depth, float bevel) {
    Orient(outline);
    const Outline cap = bevel > 0 ? Inset(outline, bevel) : outline;
    const float front = depth / 2;
    // Depth 1 and bevel 0.1 put the rings at -0.5, -0.4, 0.4 and 0.5. Without a bevel the outer
    // pairs coincide and add nothing. Beyond half the depth the middle rings would change places.
    // `Polygon` faces +z, hence the flip at the back.
    return Skin({AtDepth(cap, -front), AtDepth(outline, bevel - front),
                 AtDepth(outline, front - bevel), AtDepth(cap, front)}) +
           Polygon(cap).Move(FORWARD * front) + Polygon(cap).Flip().Move(-FORWARD * front);
}

Mesh Puff(Outline outline, float depth) {
    Orient(outline);
    const Outline middle(outline.size(), Middle(outline));
    return Skin({AtDepth(middle, -depth / 2), AtDepth(outline), AtDepth(middle, depth / 2)});
}

Mesh Loft(const std::vector<Path>& rings) {
    std::vector<Path> closed = rings;
    closed.emplace(closed.begin(), rings.front().size(), Middle(rings.front()));
    closed.emplace_back(rings.back().size(), Middle(rings.back()));
    Mesh mesh = Skin(closed);

    const Vec3 origin = closed[0][0];
    // Adds up six times the signed volume. A negative sum means that the faces look inwards, so
    // callers may stack their rings in either direction.
    float volume = 0;
    for (const Face& face : mesh.faces) {
        const auto& [a, b, c] = face.corners;
        volume += glm::determinant(
            glm::mat3(a.position - origin, b.position - origin, c.position - origin));
    }
    return volume < 0 ? mesh.Flip() : mesh;
}

Mesh Sweep(const Outline& section, const Path& path, const Curve& scale) {
    const size_t last = path.size() - 1;
    std::vector<Path> rings;
    Vec3 up = UP;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // An `up` almost along the path would leave the cross product close to zero. Cycling its
        // coordinates gives another axis: {0, 1, 0} becomes {0, 0, 1}. Otherwise `up` carries over
        // from the last point, which limits twisting.
        if (std::abs(glm::dot(up, along)) > 0.99f) up = Vec3(up.z, up.x, up.y);
        const Vec3 right = glm::normalize(glm::cross(up, along));
        up = glm::cross(along, right);
        // The curve sees 0 to 1 by point number, not by distance. The path needs at least two
        // points, or this divides by zero.
        const float size = scale(static_cast<float>(i) / static_cast<float>(last));
        Path& ring = rings.emplace_back();
        for (const Vec2 p : section) ring.push_back(path[i] + (right * p.x + up * p.y) * size);
    }
    return Loft(rings);
}

Mesh Tube(const Path& path, const Curve& radius, int sides) {
    return Sweep(CircleOutline(1, sides), path, radius);
}

Mesh Surface(int uSteps, int vSteps, const std::function<Vec3(float, float)>& pointAt) {
    std::vector<Path> grid(uSteps + 1);
    for (int u = 0; u <= uSteps; ++u) {
        for (int v = 0; v <= vSteps; ++v) {
            grid[u].push_back(pointAt(1.0f * u / uSteps, 1.0f * v / vSteps));
        }
    }
    Mesh mesh;
    for (int v = 0; v < vSteps; ++v) {
        for (int u = 0; u < uSteps; ++u) {
            // The corners go along v first, so with u along x and v along z the faces look up, as
            // `Heightfield` needs.
            Path quad{grid[u][v], grid[u][v + 1], grid[u + 1][v + 1], grid[u + 1][v]};
            // Alternate the diagonals, or the whole sheet looks combed one way.
            if ((u + v) % 2) std::ranges::rotate(quad, quad.begin() + 1);
            mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
        }
    }
    return mesh;
}

Mesh Heightfield(Vec2 from, Vec2 to, float cellSize,
                 const std::function<float(float, float)>& heightAt) {
    // Whole cells are fitted between the ends: a width of 10 at size 3 makes 3 cells of 3.33. The
    // minimum of 1 keeps a narrow field from vanishing.
    const glm::ivec2 cells(glm::max(glm::round((to - from) / cellSize), 1.0f));
    return Surface(cells.x, cells.y, [&](float u, float v) {
        const Vec2 at = glm::mix(from, to, Vec2(u, v));
        return Vec3(at.x, heightAt(at.x, at.y), at.y);
    });
}

}  // namespace kerfu::content
