#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"
#include "engine/physics/solver/physics_settings.h"
#include "engine/physics/solver/proxy.h"

namespace kerfu {

/// Bullet's parts, put together and set up for fast jointed bodies on triangle meshes.
class BulletWorld final : private btOverlapFilterCallback {
public:
    explicit BulletWorld(const PhysicsSettings& settings);

    btDiscreteDynamicsWorld& Dynamics() { return dynamics; }

    /// Takes a proxy out of the world and puts it back in a role, with all its pairs found anew;
    /// back only if the role needs the world.
    void Rejoin(Proxy& proxy, const Proxy::Role& role);

    /// Lifts a body whose centre crossed a surface during the last inner step back in front of it.
    /// Contacts alone would push it out on the far side.
    void KeepOutOfScenery(Proxy& proxy) const;

    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& reach, LayerMask layers,
                                  Triggers triggers) const;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override;
    bool Collide(const Proxy& a, const Proxy& b) const;

    const PhysicsSettings& settings;
    /// The default pools are for thousands of contacts; beyond these the solver uses the heap. A
    /// ride holds some 110 pairs of bodies near each other at most, and each pooled pair takes 1.5
    /// KB from the start.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 128;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return pools;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace kerfu
