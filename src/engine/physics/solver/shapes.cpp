#include "engine/physics/solver/shapes.h"

#include <map>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/solver/bullet_math.h"
#include "engine/render/mesh.h"

namespace kerfu {
namespace {

// An object scaled to nothing still needs a shape that the solver can divide by.
constexpr float MIN_SCALE = 1e-3f;

/// A mesh's triangles with their search tree, and what is needed to slide over their seams.
struct Surface {
    std::vector<Vec3> corners;
    Mesh::Indices indices;
    btTriangleIndexVertexArray triangles;
    btTriangleInfoMap seams;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<Surface> BuildSurface(Mesh& mesh) {
    mesh.Restore();
    auto surface = std::make_shared<Surface>();
    surface->corners = mesh.positions;
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        surface->indices.insert(surface->indices.end(), indices.begin(), indices.end());
    }
    mesh.Evict();
    if (surface->indices.size() < 3) return nullptr;
    // Single precision and shared corners take far less room than the solver's own form.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(surface->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(surface->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(surface->corners.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(surface->corners.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    surface->triangles.addIndexedMesh(part);
    surface->shape = std::make_unique<btBvhTriangleMeshShape>(&surface->triangles, true);
    btGenerateInternalEdgeInfo(surface->shape.get(), &surface->seams);
    return surface;
}

std::shared_ptr<btCollisionShape> MeshShape(const std::shared_ptr<Mesh>& mesh, const Vec3& scale) {
    static std::map<std::weak_ptr<Mesh>, std::shared_ptr<Surface>, std::owner_less<>> surfaces;
    std::erase_if(surfaces, [](const auto& entry) { return entry.first.expired(); });
    if (mesh && !surfaces.contains(mesh)) surfaces.emplace(mesh, BuildSurface(*mesh));

    const std::shared_ptr<Surface> surface = mesh ? surfaces[mesh] : nullptr;
    if (!surface) return std::make_shared<btEmptyShape>();
    if (scale == Vec3(1)) return {surface, surface->shape.get()};
    return {new btScaledBvhTriangleMeshShape(surface->shape.get(), ToBullet(scale)),
            [surface](const btCollisionShape* shape) { delete shape; }};
}

std::shared_ptr<btCollisionShape> CapsuleShape(const CapsuleCollider& capsule, const Vec3& scale) {
    const int axis = static_cast<int>(capsule.axis);
    const float radius = capsule.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float shaft = std::max(capsule.height * scale[axis] - 2 * radius, 0.0f);
    if (axis == 0) return std::make_shared<btCapsuleShapeX>(radius, shaft);
    if (axis == 1) return std::make_shared<btCapsuleShape>(radius, shaft);
    return std::make_shared<btCapsuleShapeZ>(radius, shaft);
}

/// `offset` places `b` in the space of `a`.
bool ConvexOverlap(const btConvexShape& a, const btConvexShape& b, const btTransform& offset) {
    btGjkEpaSolver2::sResults cores{};
    const bool apart = btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, offset,
                                                 offset.getOrigin(), cores);
    return !apart || cores.distance <= a.getMargin() + b.getMargin();
}

struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& convex, const btTransform& offset)
        : convex(convex), offset(offset) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        found = found || ConvexOverlap(triangle, convex, offset);
    }

    const btConvexShape& convex;
    const btTransform& offset;
    bool found = false;
};

}  // namespace

std::shared_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale) {
    const Vec3 size = glm::max(glm::abs(scale), MIN_SCALE);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return std::make_shared<btBoxShape>(ToBullet(box->size * size * 0.5f));
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return std::make_shared<btSphereShape>(sphere->radius * std::max({size.x, size.y, size.z}));
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        return CapsuleShape(*capsule, size);
    }
    const Vec3 mirroring(Sign(scale.x), Sign(scale.y), Sign(scale.z));
    return MeshShape(dynamic_cast<const MeshCollider&>(collider).mesh, size * mirroring);
}

double InnerRadius(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return max[max.minAxis()];
}

bool Overlap(const btCollisionObject& a, const btCollisionObject& b) {
    const btCollisionShape& first = *a.getCollisionShape();
    const btCollisionShape& second = *b.getCollisionShape();
    if (!second.isConvex()) return first.isConvex() && Overlap(b, a);

    const auto& convex = static_cast<const btConvexShape&>(second);
    const btTransform offset = a.getWorldTransform().inverseTimes(b.getWorldTransform());
    if (first.isConvex()) {
        return ConvexOverlap(static_cast<const btConvexShape&>(first), convex, offset);
    }
    btVector3 min;
    btVector3 max;
    convex.getAabb(offset, min, max);
    TriangleOverlap overlap(convex, offset);
    static_cast<const btConcaveShape&>(first).processAllTriangles(&overlap, min, max);
    return overlap.found;
}

}  // namespace kerfu
