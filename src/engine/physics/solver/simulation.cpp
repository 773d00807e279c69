/*
 * Queues what the game changes and applies it in CatchUp, which runs before a step, a ray or a
 * showing of poses. A step then links joints, splits its time into inner steps over the dynamic
 * proxies, writes velocities and poses back to the scene, and dispatches the touches gathered on
 * the way. The lists of movers, moved and body-seeking proxies hold plain pointers into `proxies`,
 * so a proxy must leave them all before it is destroyed.
 */
#include "engine/physics/solver/simulation.h"

#include "engine/physics/joint.h"
#include "engine/physics/solver/bullet_world.h"
#include "engine/physics/solver/joint_link.h"
#include "engine/physics/solver/shapes.h"

namespace kerfu {
namespace {

// Inner steps per second. At 60, the limbs of a tumbling doll end up under the ground.
constexpr float INNER_STEP_RATE = 240;
// Keeps float noise from adding an inner step: a product of 4.0000002 still gives 4, not 5.
constexpr float ROUNDING_SLACK = 1e-3f;

// Counts the object itself and its ancestors, so a root has depth 1 and a parent always sorts
// before its children.
int Depth(const Proxy* proxy) {
    int depth = 0;
    for (const SceneObject* object = proxy->collider.Object(); object; object = object->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

Simulation::Simulation()
    : settings(PhysicsSettings::Load()), world(std::make_unique<BulletWorld>(settings)) {}

Simulation& Simulation::Get() {
    // Never destroyed, since colliders may leave it while the program exits.
    static auto* const SIMULATION = new Simulation();
    return *SIMULATION;
}

Proxy* Simulation::Add(Collider& collider) {
    Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>(collider, nextId++));
    // Queues it for a body search and as moved, so the next CatchUp gives it a role and a pose.
    NoteReparented(proxy);
    return &proxy;
}

void Simulation::Remove(Proxy* proxy) {
    if (!proxy) return;
    // Links refer to the proxy and to its place in the world, so they go first. The joint's entry
    // stays, and LinkJoints can link it again once both bodies have shapes.
    for (JointEntry& entry : joints) {
        if (entry.link && entry.link->Holds(*proxy)) entry.link = nullptr;
    }
    if (proxy->IsInWorld()) world->Dynamics().removeRigidBody(proxy);
    for (auto* list : {&movers, &moved, &seekingBody}) std::erase(*list, proxy);
    std::erase_if(proxies, [&](const auto& owned) { return owned.get() == proxy; });
}

void Simulation::NoteMoved(Proxy& proxy) {
    // The flag keeps a proxy from being queued twice. Dynamic ones are skipped while poses are
    // shown, or CatchUp would read a blended pose back into the solver as the true one.
    if (proxy.moved || (showingPoses && proxy.IsDynamic())) return;
    proxy.moved = true;
    moved.push_back(&proxy);
}

void Simulation::NoteReparented(Proxy& proxy) {
    seekingBody.push_back(&proxy);
    NoteMoved(proxy);
}

void Simulation::Add(const Joint& joint) {
    joints.push_back({&joint, nullptr});
}

void Simulation::Remove(const Joint& joint) {
    std::erase_if(joints, [&](const JointEntry& entry) { return entry.joint == &joint; });
}

void Simulation::SetLayersCollide(int a, int b, bool collide) {
    if (settings.LayersCollide(a, b) == collide) return;
    settings.SetLayersCollide(a, b, collide);
    for (Proxy* proxy : movers) {
        if (proxy->IsDynamic() && (proxy->role.layer == a || proxy->role.layer == b)) {
            // Bullet filters a pair when it forms, so pairs found under the old rule must be
            // formed anew.
            world->Dynamics().refreshBroadphaseProxy(proxy);
        }
    }
}

void Simulation::CatchUp() {
    for (Proxy* proxy : std::exchange(seekingBody, {})) {
        // Erased before the search, so that a proxy is listed once at most and drops out if it no
        // longer has a body.
        std::erase(movers, proxy);
        proxy->FindBody();
        if (proxy->body) movers.push_back(proxy);
    }
    // The order matters: WantedRole needs the body found above and reads the scale only while
    // `moved` is set, and ReadPose uses the new role's scale for its offset.
    for (Proxy* proxy : moved) {
        UpdateRole(*proxy);
        proxy->ReadPose();
        if (proxy->IsInWorld()) world->Dynamics().updateSingleAabb(proxy);
        proxy->moved = false;
    }
    moved.clear();
    // A body's mass, kinematic state or collision switch may change without a noted move, so every
    // mover is checked.
    for (Proxy* proxy : movers) UpdateRole(*proxy);
}

void Simulation::UpdateRole(Proxy& proxy) {
    const Proxy::Role role = proxy.WantedRole();
    if (proxy.HasRole() && role.Matches(proxy.role)) return;
    if (proxy.IsDynamic() && role.mass == 0) {
        // It is no longer shown a step behind, so neither may the bodies that hang on it be.
        for (Proxy* other : movers) {
            if (other->collider.Object()->IsWithin(proxy.collider.Object()))
                other->ForgetLastStep();
        }
    }
    world->Rejoin(proxy, role);
}

std::optional<RayHit> Simulation::Raycast(const Vec3& origin, const Vec3& reach, LayerMask layers,
                                          Triggers triggers) {
    CatchUp();
    return world->Raycast(origin, reach, layers, triggers);
}

Proxy* Simulation::ShapeOf(const Body* body) const {
    const auto found = std::ranges::find_if(
        movers, [&](const Proxy* proxy) { return proxy->isBodyShape && proxy->body == body; });
    return found == movers.end() ? nullptr : *found;
}

void Simulation::LinkJoints() {
    for (auto& [joint, link] : joints) {
        if (!link) {
            Proxy* parent = ShapeOf(joint->ConnectedBody());
            Proxy* child = ShapeOf(joint->Object()->Get<Body>());
            // Tried again at the next step, when the missing shape may be there.
            if (!parent || !child) continue;
            link = std::make_unique<JointLink>(world->Dynamics(), *joint, *parent, *child);
        }
        link->BeginStep();
    }
}

std::vector<Proxy*> Simulation::DynamicProxies() const {
    std::vector<Proxy*> dynamic;
    std::ranges::copy_if(movers, std::back_inserter(dynamic), &Proxy::IsDynamic);
    std::ranges::stable_sort(dynamic, {}, Depth);
    return dynamic;
}

void Simulation::Step(float seconds) {
    // CatchUp may build mesh trees, whose seams FinishSeams then waits for, and it settles the
    // roles and scales that new links are made from.
    CatchUp();
    FinishSeams();
    LinkJoints();
    if (const std::vector<Proxy*> dynamic = DynamicProxies(); !dynamic.empty()) {
        // For example, 0.02 s gives 4.8, so 5 inner steps of 0.004 s; even a tiny step gets one.
        const int count = std::max(CeilToInt(seconds * INNER_STEP_RATE - ROUNDING_SLACK), 1);
        for (Proxy* proxy : dynamic) proxy->BeginStep();
        for (int i = 0; i < count; ++i) InnerStep(dynamic, static_cast<double>(seconds) / count);
        for (Proxy* proxy : dynamic) proxy->EndStep();
        // The scene must stand at the solver's final poses before CatchUp takes in whatever moved
        // along with them.
        ShowPoses(1);
        CatchUp();
    }
    for (const Proxy* proxy : movers) {
        // Cleared only now, since each inner step applies the pending forces for its own share of
        // the time.
        if (proxy->body) proxy->body->ClearForces();
        if (!proxy->IsDynamic()) touches.FindOverlaps(world->Dynamics(), settings, *proxy);
    }
    touches.Dispatch();
}

void Simulation::InnerStep(const std::vector<Proxy*>& dynamic, double seconds) {
    for (Proxy* proxy : dynamic) proxy->Accelerate(seconds, settings.gravity);
    // With no substeps allowed, Bullet advances by exactly `seconds` in one go instead of saving
    // time up for its own fixed step.
    world->Dynamics().stepSimulation(seconds, 0);
    touches.FindContacts(world->Dynamics());
    for (Proxy* proxy : dynamic) {
        world->KeepOutOfScenery(*proxy);
        // The box is refreshed after the correction, so that the overlap search starts from where
        // the proxy now is.
        world->Dynamics().updateSingleAabb(proxy);
        touches.FindOverlaps(world->Dynamics(), settings, *proxy);
    }
}

void Simulation::ShowPoses(float fraction) {
    CatchUp();
    showingPoses = true;
    for (const Proxy* proxy : DynamicProxies()) proxy->ShowPose(fraction);
    showingPoses = false;
}

}  // namespace kerfu
