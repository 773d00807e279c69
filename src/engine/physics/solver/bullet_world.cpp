#include "engine/physics/solver/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/solver/bullet_math.h"

namespace kerfu {
namespace {

// Rounds of the solver per inner step. At 10, a doll's joints open twice as far.
constexpr int SOLVER_ITERATIONS = 16;

// The share of a body's inner radius that always stays between its centre and the scenery.
constexpr double CORE_SHARE = 0.25;

// Metres per second. Slower impacts don't bounce, so that resting bodies lie still.
constexpr double BOUNCE_THRESHOLD = 2;

/// Keeps bodies from tripping over the seams between a mesh's triangles.
bool SmoothSeams(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*firstPart*/,
                 int /*firstIndex*/, const btCollisionObjectWrapper* second, int part, int index) {
    btAdjustInternalEdgeContacts(point, second, first, part, index);
    return true;
}

/// The nearest hit among the proxies that `accepts` lets through.
template <class Filter>
struct FilteredRay final : btCollisionWorld::ClosestRayResultCallback {
    FilteredRay(const btVector3& from, const btVector3& to, Filter accepts)
        : ClosestRayResultCallback(from, to), accepts(accepts) {}

    bool needsCollision(btBroadphaseProxy* entry) const override {
        return accepts(Proxy::Of(entry));
    }

    Filter accepts;
};

}  // namespace

BulletWorld::BulletWorld(const PhysicsSettings& settings) : settings(settings) {
    gContactAddedCallback = SmoothSeams;
    gCalculateCombinedFrictionCallback = [](const auto* a, const auto* b) {
        return std::min(a->getFriction(), b->getFriction());
    };
    gCalculateCombinedRestitutionCallback = [](const auto* a, const auto* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
    dynamics.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    dynamics.getSolverInfo().m_restitutionVelocityThreshold = BOUNCE_THRESHOLD;
}

void BulletWorld::Rejoin(Proxy& proxy, const Proxy::Role& role) {
    if (proxy.IsInWorld()) dynamics.removeRigidBody(&proxy);
    proxy.TakeRole(role);
    proxy.ReadPose();
    if (role.NeedsWorld()) {
        dynamics.addRigidBody(&proxy);
    } else {
        // Marked as the world marks what stands still, so that a joint to it finds no island.
        proxy.setIslandTag(-1);
        proxy.setCompanionId(-2);
    }
}

bool BulletWorld::needBroadphaseCollision(btBroadphaseProxy* first,
                                          btBroadphaseProxy* second) const {
    return Collide(Proxy::Of(first), Proxy::Of(second));
}

bool BulletWorld::Collide(const Proxy& a, const Proxy& b) const {
    return (a.IsDynamic() || b.IsDynamic()) && a.IsSolid() && b.IsSolid() && a.body != b.body &&
           settings.LayersCollide(a.role.layer, b.role.layer);
}

void BulletWorld::KeepOutOfScenery(Proxy& proxy) const {
    btVector3& center = proxy.getWorldTransform().getOrigin();
    const btVector3 travel = center - proxy.startPosition;
    if (!proxy.IsSolid() || travel.fuzzyZero()) return;

    const double core = proxy.innerRadius * CORE_SHARE;
    FilteredRay ray(
        proxy.startPosition, center + travel.normalized() * core,
        [&](const Proxy& other) { return !other.IsDynamic() && Collide(proxy, other); });
    dynamics.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return;
    const double depth = (ray.m_hitPointWorld - center).dot(ray.m_hitNormalWorld) + core;
    if (depth > 0) center += ray.m_hitNormalWorld * depth;
}

std::optional<RayHit> BulletWorld::Raycast(const Vec3& origin, const Vec3& reach, LayerMask layers,
                                           Triggers triggers) const {
    const btVector3 from = ToBullet(origin);
    FilteredRay ray(from, from + ToBullet(reach), [&](const Proxy& proxy) {
        return proxy.role.collides && layers.Contains(proxy.role.layer) &&
               (!proxy.trigger || triggers == Triggers::Include);
    });
    dynamics.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return std::nullopt;
    return RayHit{.collider = &Proxy::Of(ray.m_collisionObject).collider,
                  .point = FromBullet(ray.m_hitPointWorld),
                  .normal = Normalized(FromBullet(ray.m_hitNormalWorld)),
                  .distance = static_cast<float>(ray.m_closestHitFraction) * glm::length(reach)};
}

}  // namespace kerfu
