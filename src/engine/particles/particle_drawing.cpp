// The drawing half of ParticleSystem.

#include "engine/math/frustum.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kerfu {
namespace {

/// An uneven eight-sided pebble, one unit across.
const Mesh& Chip() {
    // Built on the first call and shared by every system that has no mesh of its own.
    static const Mesh CHIP = [] {
        const Vec3 waist[] = {{0.5f, 0, 0}, {0, 0.1f, -0.35f}, {-0.4f, 0, 0}, {0.1f, -0.1f, 0.45f}};
        Mesh chip;
        for (int i = 0; i < 4; ++i) {
            const Vec3& a = waist[i];
            const Vec3& b = waist[(i + 1) % 4];
            // Each waist edge makes one face up to the top point and one down to the bottom point.
            // Swapping a and b keeps the lower face turned outwards. The faces share no corners,
            // so each can have its own flat normal, which AddSolid reads from a face's first
            // corner.
            chip.positions.insert(chip.positions.end(), {a, b, UP * 0.35f, b, a, UP * -0.3f});
        }
        chip.subMeshes.emplace_back();
        for (uint32_t i = 0; i < chip.positions.size(); ++i) chip.subMeshes[0].push_back(i);
        chip.RecalculateNormals();
        chip.Changed();
        return chip;
    }();
    return CHIP;
}

void AddQuad(DrawList& list, const Vec3& center, const Vec3& right, const Vec3& up, Color32 color) {
    // The list holds many particles, so the corner numbers are offset by what is already there.
    const auto first = static_cast<uint32_t>(list.vertices.size());
    // The corners run from bottom left through top left and top right to bottom right, and the two
    // triangles share the first and third. `right` and `up` are full edges, so the quad reaches
    // half of each from its centre.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        list.vertices.push_back(
            {center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), color, Vec4(uv, 0, 0)});
    }
    for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) list.indices.push_back(first + corner);
}

/// Only the faces towards the eye go in, as see-through things don't hide their own backs.
void AddSolid(DrawList& list, const Mesh& mesh, const Mat4& transform, const Vec3& eye,
              Color color) {
    constexpr float SHADE = 0.22f;
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Using the matrix directly on a normal holds only for a scale that is equal on all
            // axes, as Submit passes; an uneven one would need the inverse transpose.
            const Vec3 normal = Normalized(Mat3(transform) * mesh.normals[indices[i]]);
            const Vec3 onFace = MultiplyPoint(transform, mesh.positions[indices[i]]);
            if (glm::dot(normal, eye - onFace) < 0) continue;
            // Light comes from straight above: a face pointing up keeps its full colour, one to
            // the side 0.78 of it and one pointing down 0.56. Alpha is left out of the shading.
            const Color lit = (color * (1 - SHADE + SHADE * normal.y)).WithAlpha(color.a);
            for (const uint32_t index : std::span(indices).subspan(i, 3)) {
                list.indices.push_back(static_cast<uint32_t>(list.vertices.size()));
                list.vertices.push_back(
                    {MultiplyPoint(transform, mesh.positions[index]),
                     ToColor32(mesh.colors.empty() ? lit : lit * ToColor(mesh.colors[index])),
                     Vec4(0.5f)});
            }
        }
    }
}

}  // namespace

Mat4 ParticleSystem::ToWorld() const {
    // World-space particles are already stored in world coordinates, so moving the object must not
    // move them.
    return worldSpace ? Mat4(1) : Object()->WorldMatrix();
}

Bounds ParticleSystem::WorldBounds() const {
    // Leaving here keeps an empty box empty, as the reach added below would distort its limits.
    if (particles.empty()) return {};
    Bounds bounds;
    for (const Particle& particle : particles) bounds.Include(particle.position);
    bounds = bounds.Transformed(ToWorld());
    // Takes the largest size a particle can be drawn with and the highest key of the size curve,
    // but never less than the drawn size itself. With a size of up to 2, a highest key of 1.5 and
    // a length scale of 3, a stretched system is padded by 9.
    float growth = 1;
    for (const Curve::Key& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);
    const float reach =
        size.y * growth * (look == Look::Stretched ? std::max(lengthScale, 1.0f) : 1);
    return {bounds.min - reach, bounds.max + reach};
}

void ParticleSystem::Submit(DrawQueue& queue, const Camera& camera) {
    const Material* material = SharedMaterial().get();
    if (!material) return;
    const Mat4 toWorld = ToWorld();
    const Vec3 eye = camera.Object()->Position();
    // The quarter turn lays a flat quad in the object's own ground plane, with its top edge
    // towards the object's forward. The other quads copy the camera's rotation and so face the
    // view.
    const Quat facing = look == Look::Flat ? Object()->Rotation() * AngleAxis(90, RIGHT)
                                           : camera.Object()->Rotation();
    // A particle reaches this far from its centre for each unit of its size: a quad's corner, or
    // the farthest corner of its mesh's box.
    if (mesh && look == Look::Solid) mesh->Restore();
    const Mesh& solid = mesh ? *mesh : Chip();
    const float reach =
        look == Look::Solid
            ? glm::length(glm::max(glm::abs(solid.bounds.min), glm::abs(solid.bounds.max)))
            : std::sqrt(0.5f) * (look == Look::Stretched ? std::max(lengthScale, 1.0f) : 1);
    // A shower may spread far beyond the view, and what is out of it would be streamed for nothing.
    const Frustum seen(camera.ProjectionMatrix() * camera.ViewMatrix());
    // The list is rebuilt for each call, as the culling, the facing and the hidden backs all
    // depend on this camera.
    list.Clear();
    for (const Particle& particle : particles) {
        // The curves run over the share of life that has passed: an age of 1 in a lifetime of 4
        // samples them at 0.25.
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * sizeOverLife.Evaluate(life);
        const Vec3 center = MultiplyPoint(toWorld, particle.position);
        if (!seen.Touches({center - width * reach, center + width * reach})) continue;
        const Color color = particle.color * colorOverLife.Evaluate(life);
        const Quat turn = AngleAxis(particle.rotation, particle.spinAxis);
        if (look == Look::Solid) {
            AddSolid(list, solid, ComposeMatrix(center, turn, Vec3(width)), eye, color);
        } else if (look == Look::Stretched) {
            // The quad lies along the flight path and turns about it towards the eye. A particle
            // that stands still has no direction, so both edges become zero and nothing shows.
            const Vec3 along = Normalized(Mat3(toWorld) * particle.velocity);
            const Vec3 across = Normalized(glm::cross(along, center - eye));
            AddQuad(list, center, along * (width * lengthScale), across * width, ToColor32(color));
        } else {
            // The particle's own turn acts first, about the quad's normal, and only then is the
            // quad turned to face the view.
            const Quat pose = facing * turn;
            AddQuad(list, center, pose * RIGHT * width, pose * UP * width, ToColor32(color));
        }
    }
    // One batch covers all particles, since they share the material. Their corners are already in
    // world space, hence the identity matrix.
    list.batches.push_back({0, static_cast<uint32_t>(list.indices.size()), nullptr, material});
    queue.AddList(list, Mat4(1), material->order);
}

}  // namespace kerfu
