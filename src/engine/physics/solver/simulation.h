#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/solver/physics_settings.h"
#include "engine/physics/solver/touch_tracker.h"

namespace kerfu {

class BulletWorld;
class Joint;
class JointLink;

/// Keeps the scene and the solver in step. Components are plain data to it: it catches up with
/// whatever the game changed before each step and each ray.
class Simulation {
public:
    static Simulation& Get();

    Proxy* Add(Collider& collider);
    void Remove(Proxy* proxy);
    void NoteMoved(Proxy& proxy);
    void NoteReparented(Proxy& proxy);

    void Add(const Joint& joint);
    void Remove(const Joint& joint);

    const PhysicsSettings& Settings() const { return settings; }
    void SetLayersCollide(int a, int b, bool collide);

    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& reach, LayerMask layers,
                                  Triggers triggers);
    void Step(float seconds);
    void ShowPoses(float fraction);

private:
    struct JointEntry {
        const Joint* joint;
        /// Empty while one of the two bodies has no shape.
        std::unique_ptr<JointLink> link;
    };

    Simulation();

    void CatchUp();
    void UpdateRole(Proxy& proxy);
    void LinkJoints();
    Proxy* ShapeOf(const Body* body) const;
    /// Parents first, so that placing a body never shifts one that is already placed.
    std::vector<Proxy*> DynamicProxies() const;
    void InnerStep(const std::vector<Proxy*>& dynamic, double seconds);

    PhysicsSettings settings;
    std::unique_ptr<BulletWorld> world;
    TouchTracker touches;
    std::vector<std::unique_ptr<Proxy>> proxies;
    /// Those that have a body.
    std::vector<Proxy*> movers;
    std::vector<Proxy*> moved;
    std::vector<Proxy*> seekingBody;
    std::vector<JointEntry> joints;
    uint64_t nextId = 0;
    bool showingPoses = false;
};

}  // namespace kerfu
