#include "engine/render/sight_line.h"

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace kerfu {
namespace {

// Fainter than this, a surface no longer hides what is behind it.
constexpr float FAINTEST_COVER = 0.15f;

struct Segment {
    Segment(const Vec3& from, const Vec3& to)
        : from(from), to(to), reach{glm::min(from, to), glm::max(from, to)} {}

    Vec3 from;
    Vec3 to;
    /// The box around it.
    Bounds reach;
};

/// Whether the segment passes through the box (slab test).
bool Crosses(const Bounds& box, const Segment& segment) {
    // Most boxes are nowhere near; an empty one fails this too.
    const Bounds& reach = segment.reach;
    if (reach.max.x < box.min.x || reach.max.y < box.min.y || reach.max.z < box.min.z ||
        reach.min.x > box.max.x || reach.min.y > box.max.y || reach.min.z > box.max.z) {
        return false;
    }
    const Vec3 way = segment.to - segment.from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            if (segment.from[axis] < box.min[axis] || segment.from[axis] > box.max[axis]) {
                return false;
            }
            continue;
        }
        float near = (box.min[axis] - segment.from[axis]) / way[axis];
        float far = (box.max[axis] - segment.from[axis]) / way[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Whether the segment passes through the triangle, from its front unless both sides show.
bool Crosses(const Vec3& a, const Vec3& b, const Vec3& c, const Segment& segment, bool twoSided) {
    const Vec3 way = segment.to - segment.from;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 facing = glm::cross(ab, ac);
    const float towards = -glm::dot(way, facing);
    if (towards == 0 || (!twoSided && towards < 0)) return false;
    const Vec3 p = glm::cross(way, ac);
    const float determinant = glm::dot(ab, p);
    const Vec3 offset = segment.from - a;
    const float u = glm::dot(offset, p) / determinant;
    if (u < 0 || u > 1) return false;
    const Vec3 q = glm::cross(offset, ab);
    const float v = glm::dot(way, q) / determinant;
    if (v < 0 || u + v > 1) return false;
    const float along = glm::dot(ac, q) / determinant;
    return along >= 0 && along <= 1;
}

bool Hides(const Material* material, Faded faded) {
    if (!material) return false;
    if (faded == Faded::Counted) return true;
    if (material->blend == Material::Blend::Additive) return false;
    return material->blend == Material::Blend::Opaque ||
           material->GetColor(Material::MAIN_COLOR).a >= FAINTEST_COVER;
}

/// Whether the segment passes through one of the triangles from `first` to `end` of `indices`.
bool CrossesAny(const Mesh& mesh, const Mesh::Indices& indices, size_t first, size_t end,
                const Segment& segment, bool twoSided) {
    for (size_t i = first; i + 2 < end; i += 3) {
        if (Crosses(mesh.positions[indices[i]], mesh.positions[indices[i + 1]],
                    mesh.positions[indices[i + 2]], segment, twoSided)) {
            return true;
        }
    }
    return false;
}

bool MeshHides(const MeshRenderer& renderer, const Segment& world, Faded faded) {
    Mesh& mesh = *renderer.mesh;
    // One that waits packed for its first draw hides by its triangles all the same.
    if (mesh.IsPacked()) mesh.Restore();
    if (mesh.positions.empty()) return true;  // Its bounds were crossed; that is all there is.
    const SceneObject& object = *renderer.Object();
    const Segment local{object.InverseTransformPoint(world.from),
                        object.InverseTransformPoint(world.to)};
    if (!Crosses(mesh.bounds, local)) return false;
    const std::vector<std::vector<Bounds>>& runs = mesh.TriangleRunBounds();
    constexpr size_t RUN_INDICES = Mesh::TRIANGLE_RUN * 3;
    for (size_t sub = 0; sub < mesh.subMeshes.size(); ++sub) {
        const Material* material = renderer.SharedMaterial(sub).get();
        if (!Hides(material, faded)) continue;
        const Mesh::Indices& indices = mesh.subMeshes[sub];
        if (runs[sub].empty()) {
            if (CrossesAny(mesh, indices, 0, indices.size(), local, material->twoSided)) {
                return true;
            }
            continue;
        }
        // Only the runs of triangles whose box the segment passes through.
        for (size_t run = 0; run < runs[sub].size(); ++run) {
            if (!Crosses(runs[sub][run], local)) continue;
            const size_t first = run * RUN_INDICES;
            const size_t end = std::min(first + RUN_INDICES, indices.size());
            if (CrossesAny(mesh, indices, first, end, local, material->twoSided)) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<MeshRenderer*> MeshesInSight(const Vec3& eye, const Vec3& target, float targetReach,
                                         Faded faded, const SightFilter& wanted) {
    return MeshesInSight(eye, std::span(&target, 1), targetReach, faded, wanted);
}

std::vector<MeshRenderer*> MeshesInSight(const Vec3& eye, std::span<const Vec3> targets,
                                         float targetReach, Faded faded,
                                         const SightFilter& wanted) {
    std::vector<MeshRenderer*> found;
    std::vector<Segment> lines;
    for (const Vec3& target : targets) {
        const float length = glm::distance(eye, target) - targetReach;
        if (length > 0) lines.emplace_back(eye, eye + glm::normalize(target - eye) * length);
    }
    if (lines.empty()) return found;
    // Reading a renderer's bounds is most of a look's cost, so each is read once for all lines.
    Bounds reach = lines.front().reach;
    for (const Segment& line : lines) {
        reach = {glm::min(reach.min, line.reach.min), glm::max(reach.max, line.reach.max)};
    }
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->mesh || renderer->hiddenByLod) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (glm::any(glm::lessThan(reach.max, bounds.min)) ||
            glm::any(glm::greaterThan(reach.min, bounds.max))) {
            continue;
        }
        std::optional<bool> asked;
        for (const Segment& line : lines) {
            if (!Crosses(bounds, line)) continue;
            if (!asked) asked = !wanted || wanted(*renderer);
            if (!*asked) break;
            if (MeshHides(*renderer, line, faded)) {
                found.push_back(renderer);
                break;
            }
        }
    }
    return found;
}

}  // namespace kerfu
