#include "engine/physics/solver/shapes.h"

#include <array>
#include <atomic>
#include <bit>
#include <deque>
#include <future>
#include <limits>
#include <map>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/base/workers.h"
#include "engine/physics/collider.h"
#include "engine/physics/solver/bullet_math.h"
#include "engine/render/mesh.h"

namespace kerfu {
namespace {

// An object scaled to nothing still needs a shape that the solver can divide by.
constexpr float MIN_SCALE = 1e-3f;

// Search trees that no collider holds any more are kept for the last few meshes that needed
// one, so that a restart that lays the same sections again need not build theirs anew.
constexpr size_t KEPT_IDLE_TREES = 8;

/// A mesh's triangles, as the solver reads them. Kept for as long as the mesh lives: reading an
/// evicted mesh in again costs more than its corners take.
struct Surface {
    /// Each place once: the track's meshes are flat-shaded, with a corner for each triangle's own.
    std::vector<Vec3> corners;
    /// 16 bits an index where there are few enough corners, as in every section of the track.
    std::vector<uint16_t> shortIndices;
    Mesh::Indices indices;
    btTriangleIndexVertexArray triangles;
};

/// The search tree over a surface, and what is needed to slide over its seams: twice the room of
/// the surface, so only the meshes of colliders in the world have one.
struct Tree {
    std::shared_ptr<const Surface> surface;
    btTriangleInfoMap seams;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

struct MeshShapes {
    std::shared_ptr<Surface> surface;
    std::weak_ptr<Tree> tree;
};

struct PlaceHash {
    size_t operator()(const std::array<uint32_t, 3>& place) const {
        return std::hash<uint64_t>()((uint64_t{place[0]} << 32 | place[1]) ^ uint64_t{place[2]}
                                                                                 << 16);
    }
};

/// The same triangles over corners that each stand at a place of their own, so that they give the
/// solver the same tree and seams in a fraction of the room.
void WeldCorners(const Mesh& mesh, Surface& surface) {
    std::unordered_map<std::array<uint32_t, 3>, uint32_t, PlaceHash> placed;
    std::vector<uint32_t> welded(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3& corner = mesh.positions[i];
        const std::array place{std::bit_cast<uint32_t>(corner.x), std::bit_cast<uint32_t>(corner.y),
                               std::bit_cast<uint32_t>(corner.z)};
        const auto [entry, isNew] =
            placed.try_emplace(place, static_cast<uint32_t>(surface.corners.size()));
        if (isNew) surface.corners.push_back(corner);
        welded[i] = entry->second;
    }
    // Each kept at the size it ends at: the surfaces of every pooled section last the game.
    surface.corners.shrink_to_fit();
    size_t count = 0;
    for (const Mesh::Indices& indices : mesh.subMeshes) count += indices.size();
    const auto index = [&]<typename Index>(std::vector<Index>& into) {
        into.reserve(count);
        for (const Mesh::Indices& indices : mesh.subMeshes) {
            for (const uint32_t each : indices) into.push_back(static_cast<Index>(welded.at(each)));
        }
    };
    if (surface.corners.size() <= std::numeric_limits<uint16_t>::max() + size_t{1}) {
        index(surface.shortIndices);
    } else {
        index(surface.indices);
    }
}

std::shared_ptr<Surface> BuildSurface(Mesh& mesh) {
    mesh.Restore();
    auto surface = std::make_shared<Surface>();
    WeldCorners(mesh, *surface);
    mesh.Evict();
    const bool isShort = !surface->shortIndices.empty();
    const size_t indexCount = isShort ? surface->shortIndices.size() : surface->indices.size();
    if (indexCount < 3) return nullptr;
    // Single precision and shared corners take far less room than the solver's own form.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indexCount / 3);
    part.m_triangleIndexBase =
        isShort ? reinterpret_cast<const unsigned char*>(surface->shortIndices.data())
                : reinterpret_cast<const unsigned char*>(surface->indices.data());
    part.m_triangleIndexStride =
        static_cast<int>(3 * (isShort ? sizeof(uint16_t) : sizeof(uint32_t)));
    part.m_indexType = isShort ? PHY_SHORT : PHY_INTEGER;
    part.m_numVertices = static_cast<int>(surface->corners.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(surface->corners.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    surface->triangles.addIndexedMesh(part, part.m_indexType);
    return surface;
}

/// Seams being found on a worker, for trees that rays may already search. Only contacts read
/// seams, so they are all waited for before the solver steps.
class SeamsInProgress {
public:
    SeamsInProgress() = default;
    SeamsInProgress(const SeamsInProgress&) = delete;
    SeamsInProgress& operator=(const SeamsInProgress&) = delete;
    ~SeamsInProgress() {
        for (Job& job : jobs) {
            if (!job.finding->Take()) job.found.wait();
        }
    }

    void Start(std::shared_ptr<Tree> tree) {
        auto finding = std::make_shared<Finding>(tree->shape.get(), &tree->seams);
        jobs.push_back({std::move(tree), finding, finding->found.get_future()});
        Workers::Submit([finding] {
            if (!finding->Take()) return;
            try {
                finding->Run();
                finding->found.set_value();
            } catch (...) {
                finding->found.set_exception(std::current_exception());
            }
        });
    }

    void Finish() {
        for (Job& job : std::exchange(jobs, {})) {
            if (job.finding->Take()) {
                job.finding->Run();
            } else {
                job.found.get();
            }
        }
    }

private:
    /// Finding them reads the tree and its surface, and writes only the tree's own seams.
    struct Finding {
        Finding(btBvhTriangleMeshShape* shape, btTriangleInfoMap* seams)
            : shape(shape), seams(seams) {}

        /// Whoever comes first finds them: a worker, or the solver if the workers are still busy
        /// with other jobs when it must step.
        bool Take() { return !taken.test_and_set(); }
        void Run() const { btGenerateInternalEdgeInfo(shape, seams); }

        btBvhTriangleMeshShape* const shape;
        btTriangleInfoMap* const seams;
        std::atomic_flag taken;
        std::promise<void> found;
    };

    struct Job {
        std::shared_ptr<Tree> tree;  // Kept until its seams are found, whoever else lets it go.
        std::shared_ptr<Finding> finding;
        std::future<void> found;
    };
    std::vector<Job> jobs;
};

SeamsInProgress& Seams() {
    static SeamsInProgress seams;
    return seams;
}

std::shared_ptr<Tree> BuildTree(std::shared_ptr<Surface> surface) {
    auto tree = std::make_shared<Tree>();
    tree->shape = std::make_unique<btBvhTriangleMeshShape>(&surface->triangles, true);
    tree->surface = std::move(surface);
    // Rays may search it as soon as its collider joins the world (the track sets its props on the
    // ground that way as a section is laid); its seams, twice the work, wait for the next step.
    Seams().Start(tree);
    return tree;
}

MeshShapes& ShapesOf(const std::shared_ptr<Mesh>& mesh) {
    static std::map<std::weak_ptr<Mesh>, MeshShapes, std::owner_less<>> shapes;
    std::erase_if(shapes, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = shapes.try_emplace(mesh);
    if (isNew) entry->second.surface = BuildSurface(*mesh);
    return entry->second;
}

std::shared_ptr<Tree> TreeOf(const std::shared_ptr<Mesh>& mesh) {
    static std::deque<std::shared_ptr<Tree>> idle;
    MeshShapes& shapes = ShapesOf(mesh);
    if (!shapes.surface) return nullptr;
    std::shared_ptr<Tree> tree = shapes.tree.lock();
    if (!tree) {
        tree = BuildTree(shapes.surface);
        shapes.tree = tree;
    }
    std::erase(idle, tree);
    idle.push_front(tree);
    if (idle.size() > KEPT_IDLE_TREES) idle.pop_back();
    return tree;
}

std::shared_ptr<btCollisionShape> MeshShape(const std::shared_ptr<Mesh>& mesh, const Vec3& scale) {
    const std::shared_ptr<Tree> tree = mesh ? TreeOf(mesh) : nullptr;
    if (!tree) return std::make_shared<btEmptyShape>();
    if (scale == Vec3(1)) return {tree, tree->shape.get()};
    return {new btScaledBvhTriangleMeshShape(tree->shape.get(), ToBullet(scale)),
            [tree](const btCollisionShape* shape) { delete shape; }};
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

void PrepareSurface(const MeshCollider& collider) {
    if (collider.mesh) ShapesOf(collider.mesh);
}

void FinishSeams() {
    Seams().Finish();
}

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
