/*
 * Simplifies a mesh by moving one end of an edge onto the other, cheapest first, until the next
 * move would cost more than the tolerance allows. The Collapser's constructor welds the vertices,
 * gathers at each corner the planes it should stay near, and queues every edge; Run() then does
 * the collapses and Result() builds a mesh from the faces left. Queued entries are never updated:
 * each carries the stamps of its two corners, and is skipped when these no longer match. The
 * result has positions and sub-meshes but no normals, colours or texture coordinates.
 */
#include "engine/render/mesh_simplify.h"

#include <algorithm>
#include <array>
#include <bit>
#include <queue>
#include <unordered_map>

namespace kerfu {
namespace {

/// A collapse that turns a face further than this from where it faced is refused.
constexpr double LEAST_TURN_COSINE = 0.5;

/// The summed squared distances of a point to some planes: x·Ax + 2b·x + c.
struct Quadric {
    glm::dmat3 a{0.0};
    glm::dvec3 b{0.0};
    double c = 0;

    /// The plane of the points x with normal·x + offset = 0, for a normal of length 1.
    static Quadric OfPlane(const glm::dvec3& normal, double offset) {
        // This is (normal·x + offset)² multiplied out. For the plane y = 2 the offset is -2, and a
        // point at y = 5 gives 25 - 20 + 4 = 9, its distance of 3 squared.
        return {glm::outerProduct(normal, normal), normal * offset, offset * offset};
    }
    Quadric& operator+=(const Quadric& other) {
        a += other.a;
        b += other.b;
        c += other.c;
        return *this;
    }
    double At(const glm::dvec3& x) const { return glm::dot(x, a * x) + 2 * glm::dot(b, x) + c; }
};

// A dead face keeps its place in the list, because the corners refer to faces by index. The
// sub-mesh is remembered so that Result() can put the face back where it came from.
struct Face {
    std::array<uint32_t, 3> corners;
    uint32_t subMesh;
    bool alive = true;
};

/// Moving corner `from` onto corner `to`, at a cost; stale once either has changed since.
struct Collapse {
    double cost;
    uint32_t from;
    uint32_t to;
    uint32_t fromStamp;
    uint32_t toStamp;
    // With std::greater this puts the lowest cost at the top of the queue, which by default would
    // hold the highest.
    bool operator>(const Collapse& other) const { return cost > other.cost; }
};

struct PositionHash {
    size_t operator()(const Vec3& p) const {
        // Both zeros are one position.
        const auto bits = [](float value) {
            return uint64_t{std::bit_cast<uint32_t>(value == 0 ? 0.0f : value)};
        };
        return std::hash<uint64_t>()(bits(p.x) * 73856093u ^ bits(p.y) * 19349663u ^
                                     bits(p.z) * 83492791u);
    }
};

class Collapser {
public:
    explicit Collapser(const Mesh& mesh) : subMeshCount(mesh.subMeshes.size()) {
        Weld(mesh);
        quadrics.resize(points.size());
        corners.resize(points.size());
        for (uint32_t f = 0; f < faces.size(); ++f) {
            const auto [a, b, c] = faces[f].corners;
            const glm::dvec3 cross = glm::cross(points[b] - points[a], points[c] - points[a]);
            const double length = glm::length(cross);
            // Listed even when the face has no area, so that its edges still count in
            // Neighbours(); it just adds no plane, having no normal.
            for (const uint32_t corner : faces[f].corners) corners[corner].push_back(f);
            if (length <= 0) continue;
            const glm::dvec3 normal = cross / length;
            const Quadric plane = Quadric::OfPlane(normal, -glm::dot(normal, points[a]));
            for (const uint32_t corner : faces[f].corners) quadrics[corner] += plane;
        }
        // The rims must be in the quadrics, and the stamps in place, before the first Offer()
        // reads them.
        HoldRims();
        alive.assign(points.size(), true);
        stamps.assign(points.size(), 0);
        for (uint32_t v = 0; v < points.size(); ++v) {
            for (const uint32_t w : Neighbours(v)) {
                // Each edge is seen from both ends and queued from the lower one only.
                if (v < w) Offer(v, w);
            }
        }
    }

    void Run(double limit) {
        while (!queue.empty()) {
            const Collapse next = queue.top();
            queue.pop();
            // The queue is in order of cost, so nothing behind this entry can be within the limit
            // either.
            if (next.cost > limit) break;
            if (!alive[next.from] || !alive[next.to] || stamps[next.from] != next.fromStamp ||
                stamps[next.to] != next.toStamp) {
                continue;
            }
            // A refused collapse is dropped for now. Apply() offers the edge anew if one of its
            // ends later takes in another corner.
            if (!CanCollapse(next.from, next.to)) continue;
            Apply(next.from, next.to);
        }
    }

    Mesh Result() const {
        Mesh result;
        result.subMeshes.resize(subMeshCount);
        // UINT32_MAX marks a corner not yet numbered. Numbers are given at first use, so corners
        // without a living face are left out.
        std::vector<uint32_t> renumbered(points.size(), UINT32_MAX);
        for (const Face& face : faces) {
            if (!face.alive) continue;
            for (const uint32_t corner : face.corners) {
                uint32_t& index = renumbered[corner];
                if (index == UINT32_MAX) {
                    index = static_cast<uint32_t>(result.positions.size());
                    result.positions.emplace_back(points[corner]);
                }
                result.subMeshes[face.subMesh].push_back(index);
            }
        }
        return result;
    }

private:
    // Merges vertices with exactly equal positions, such as those split for different normals or
    // texture coordinates. Left apart, the two sides of such a seam would share no edge, and
    // HoldRims() would take it for a rim.
    void Weld(const Mesh& mesh) {
        std::unordered_map<Vec3, uint32_t, PositionHash> welded;
        std::vector<uint32_t> merged(mesh.positions.size());
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const auto [at, isNew] =
                welded.try_emplace(mesh.positions[i], static_cast<uint32_t>(points.size()));
            if (isNew) points.emplace_back(mesh.positions[i]);
            merged[i] = at->second;
        }
        for (uint32_t s = 0; s < mesh.subMeshes.size(); ++s) {
            const Mesh::Indices& indices = mesh.subMeshes[s];
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const std::array<uint32_t, 3> face{merged.at(indices[i]), merged.at(indices[i + 1]),
                                                   merged.at(indices[i + 2])};
                // Two corners welded into one leave a triangle without area.
                if (face[0] == face[1] || face[1] == face[2] || face[2] == face[0]) continue;
                faces.push_back({face, s});
            }
        }
    }

    /// An edge that isn't shared by exactly two faces lies on a rim, or where shapes meet. It
    /// stays on the plane that stands on it at right angles to its face, so that a rim keeps its
    /// line instead of creeping in over its own surface.
    void HoldRims() {
        std::unordered_map<uint64_t, std::vector<uint32_t>> uses;
        const auto key = [](uint32_t a, uint32_t b) {
            // The lower corner goes first, so that 3 to 7 and 7 to 3 are the same edge.
            return uint64_t{std::min(a, b)} << 32 | std::max(a, b);
        };
        for (uint32_t f = 0; f < faces.size(); ++f) {
            const auto& face = faces[f].corners;
            for (int i = 0; i < 3; ++i) uses[key(face[i], face[(i + 1) % 3])].push_back(f);
        }
        for (const auto& [edge, users] : uses) {
            if (users.size() == 2) continue;
            const auto a = static_cast<uint32_t>(edge >> 32);
            const auto b = static_cast<uint32_t>(edge & UINT32_MAX);
            for (const uint32_t f : users) {
                const auto [p, q, r] = faces[f].corners;
                const glm::dvec3 facing = glm::cross(points[q] - points[p], points[r] - points[p]);
                // At right angles to both the edge and the face's normal, this is the normal of a
                // plane through the edge. Sliding along a straight rim costs nothing in that
                // plane, while moving 0.1 off it adds 0.01 each time the plane is counted.
                const glm::dvec3 across = glm::cross(points[b] - points[a], facing);
                const double length = glm::length(across);
                if (length <= 0) continue;
                const glm::dvec3 normal = across / length;
                const Quadric wall = Quadric::OfPlane(normal, -glm::dot(normal, points[a]));
                quadrics[a] += wall;
                quadrics[b] += wall;
            }
        }
    }

    std::vector<uint32_t> Neighbours(uint32_t v) const {
        std::vector<uint32_t> found;
        for (const uint32_t f : corners[v]) {
            if (!faces[f].alive) continue;
            for (const uint32_t corner : faces[f].corners) {
                if (corner != v && std::ranges::find(found, corner) == found.end()) {
                    found.push_back(corner);
                }
            }
        }
        return found;
    }

    // Prices both directions against the planes of both corners and queues the cheaper, or a onto
    // b when they are equal. The surviving corner stays at its own point, so no new positions
    // arise.
    void Offer(uint32_t a, uint32_t b) {
        Quadric both = quadrics[a];
        both += quadrics[b];
        const double ontoB = both.At(points[b]);
        const double ontoA = both.At(points[a]);
        if (ontoB <= ontoA) {
            queue.push({ontoB, a, b, stamps[a], stamps[b]});
        } else {
            queue.push({ontoA, b, a, stamps[b], stamps[a]});
        }
    }

    bool CanCollapse(uint32_t from, uint32_t to) const {
        // The two must still share an edge, and no neighbours but the third corners of the faces
        // on that edge, or the surface would fold onto itself.
        const auto onEdge = std::ranges::count_if(corners[from], [&](uint32_t f) {
            return faces[f].alive &&
                   std::ranges::find(faces[f].corners, to) != faces[f].corners.end();
        });
        if (onEdge == 0) return false;
        const std::vector<uint32_t> around = Neighbours(from);
        const std::vector<uint32_t> aroundTo = Neighbours(to);
        const auto shared = std::ranges::count_if(around, [&](uint32_t corner) {
            return std::ranges::find(aroundTo, corner) != aroundTo.end();
        });
        // An inner edge has two faces and so two shared neighbours, an open rim one of each. A
        // further shared neighbour would leave two faces lying on each other.
        if (shared != onEdge) return false;
        for (const uint32_t f : corners[from]) {
            const Face& face = faces[f];
            // Faces on the edge itself vanish in the collapse, so how they would turn doesn't
            // matter.
            if (!face.alive || std::ranges::find(face.corners, to) != face.corners.end()) continue;
            std::array<glm::dvec3, 3> before{};
            std::array<glm::dvec3, 3> after{};
            for (int i = 0; i < 3; ++i) {
                before[i] = points[face.corners[i]];
                after[i] = face.corners[i] == from ? points[to] : before[i];
            }
            const glm::dvec3 was = glm::cross(before[1] - before[0], before[2] - before[0]);
            const glm::dvec3 will = glm::cross(after[1] - after[0], after[2] - after[0]);
            const double lengths = glm::length(was) * glm::length(will);
            // Multiplying by the lengths spares a division by zero. A cosine of 0.5 allows a turn
            // of up to 60 degrees; a face without area, before or after, is refused.
            if (lengths <= 0 || glm::dot(was, will) < LEAST_TURN_COSINE * lengths) return false;
        }
        return true;
    }

    void Apply(uint32_t from, uint32_t to) {
        for (const uint32_t f : corners[from]) {
            Face& face = faces[f];
            if (!face.alive) continue;
            if (std::ranges::find(face.corners, to) != face.corners.end()) {
                face.alive = false;
                continue;
            }
            std::ranges::replace(face.corners, from, to);
            // No face gets listed twice here, as those that already had `to` as a corner were
            // dropped above.
            corners[to].push_back(f);
        }
        corners[from].clear();
        alive[from] = false;
        // The survivor takes over all planes gathered so far, so later costs are measured from the
        // original surface and errors don't creep in step by step.
        quadrics[to] += quadrics[from];
        // Makes the older entries for `to` stale. It must come before the new offers, which record
        // the stamp as it is then.
        ++stamps[to];
        for (const uint32_t w : Neighbours(to)) Offer(to, w);
    }

    size_t subMeshCount;
    std::vector<glm::dvec3> points;
    std::vector<Face> faces;
    /// The faces at each corner, some of them gone.
    std::vector<std::vector<uint32_t>> corners;
    std::vector<Quadric> quadrics;
    std::vector<bool> alive;
    std::vector<uint32_t> stamps;
    std::priority_queue<Collapse, std::vector<Collapse>, std::greater<>> queue;
};

}  // namespace

Mesh Simplified(const Mesh& mesh, float tolerance) {
    Collapser collapser(mesh);
    // Squared because the costs are sums of squared distances: a tolerance of 0.1 is a limit of
    // 0.01. As no plane's share can exceed the sum, a moved corner stays within the tolerance of
    // each plane it has gathered.
    collapser.Run(double{tolerance} * tolerance);
    Mesh result = collapser.Result();
    result.name = mesh.name;
    result.Changed();
    return result;
}

}  // namespace kerfu
