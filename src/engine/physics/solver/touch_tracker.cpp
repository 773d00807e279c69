/*
 * Collects the pairs of colliders that touch in a step and tells listeners how that differs from
 * the step before. FindContacts reads Bullet's manifolds and FindOverlaps tests triggers against
 * their neighbours; both record through AddIfNew, which keeps one entry a pair in `current`.
 * Dispatch then compares `current` with `previous`, calling End for triggers that were left and
 * Begin for new pairs. Gathering has to be done before Dispatch, which empties `current` for the
 * next step.
 */
#include "engine/physics/solver/touch_tracker.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/solver/bullet_math.h"
#include "engine/physics/solver/physics_settings.h"
#include "engine/physics/solver/proxy.h"
#include "engine/physics/solver/shapes.h"
#include "engine/scene/lifecycle.h"

namespace kerfu {
namespace {

// Metres. Resting bodies hover about this close, and must not count as leaving and landing again.
constexpr double TOUCHING_DISTANCE = 0.01;

// Lets a lambda serve as the callback of Bullet's box query. That query compares bounding boxes
// alone, so the visitor must still test the shapes.
template <class Visitor>
struct NearbyProxies final : btBroadphaseAabbCallback {
    explicit NearbyProxies(Visitor visit) : visit(visit) {}

    bool process(const btBroadphaseProxy* entry) override {
        visit(Proxy::Of(entry));
        return true;
    }

    Visitor visit;
};

/// Calls `hook` on the listeners of a collider's object, and on those of its body's.
template <class Listener, class Hook>
void Tell(const Collider& collider, Hook hook) {
    std::vector<Component*> components = collider.Object()->GetAll<Component>();
    // A collider on the body's own object adds nothing here, or its listeners would be told twice.
    if (const Body* body = collider.AttachedBody(); body && body->Object() != collider.Object()) {
        std::ranges::copy(body->Object()->GetAll<Component>(), std::back_inserter(components));
    }
    for (Component* component : components) {
        auto* listener = dynamic_cast<Listener*>(component);
        // Asked just before each hook, so a listener that an earlier one switched off is passed
        // over.
        if (listener && component->IsActiveAndEnabled()) {
            Lifecycle::Protected(*component, [&] { hook(*listener); });
        }
    }
}

}  // namespace

// The smaller id goes first, so (7, 3) and (3, 7) share the key (3, 7) and `first` belongs to id
// 3. Returns null when the pair is already recorded, and the earlier entry stays as it was.
TouchTracker::Touch* TouchTracker::AddIfNew(const Proxy& a, const Proxy& b) {
    if (a.id > b.id) return AddIfNew(b, a);
    const auto [entry, added] = current.try_emplace({a.id, b.id});
    if (!added) return nullptr;
    entry->second.first = &a.collider;
    entry->second.second = &b.collider;
    return &entry->second;
}

void TouchTracker::FindContacts(btCollisionWorld& world) {
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const Proxy& a = Proxy::Of(manifold.getBody0());
        const Proxy& b = Proxy::Of(manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point beyond the touching distance still counts if the solver pushed on it: 0.02
            // apart with an impulse above zero is a contact.
            if (point.getDistance() > TOUCHING_DISTANCE && point.getAppliedImpulse() <= 0) continue;
            Touch* touch = AddIfNew(a, b);
            // The pair already has its entry, so further points of this manifold would add
            // nothing.
            if (!touch) break;
            // Bullet's normal points from B towards A. Where B has the smaller id it becomes
            // `first`, so normal and velocity are turned round to be as `first` sees them.
            const float side = a.id < b.id ? 1 : -1;
            touch->isContact = true;
            touch->contact = {
                .point = FromBullet(point.getPositionWorldOnB()),
                .normal = FromBullet(point.m_normalWorldOnB) * side,
                .relativeVelocity = FromBullet(b.startVelocity - a.startVelocity) * side};
        }
    }
}

void TouchTracker::FindOverlaps(btCollisionWorld& world, const PhysicsSettings& settings,
                                const Proxy& mover) {
    if (!mover.role.collides) return;
    NearbyProxies nearby([&](const Proxy& other) {
        // Comparing the bodies also rules out the mover itself, which the query finds in its own
        // box. Overlap comes last, to run only for pairs that pass everything else.
        if ((mover.trigger || other.trigger) && other.role.collides && mover.body != other.body &&
            settings.LayersCollide(mover.role.layer, other.role.layer) &&
            !current.contains(std::minmax(mover.id, other.id)) && Overlap(mover, other)) {
            AddIfNew(mover, other);
        }
    });
    btVector3 min;
    btVector3 max;
    mover.getAabb(min, max);
    world.getBroadphase()->aabbTest(min, max, nearby);
}

void TouchTracker::Dispatch() {
    // Moves both maps on by one step: `before` takes the last step's pairs, `previous` this
    // step's, and `current` is left empty.
    const auto before = std::exchange(previous, std::exchange(current, {}));
    for (const auto& [ids, touch] : before) {
        // Only triggers have an end to tell; a contact that stops goes unannounced.
        if (!touch.isContact && !previous.contains(ids)) End(ids, touch);
    }
    for (const auto& [ids, touch] : previous) {
        if (!before.contains(ids)) Begin(ids, touch);
    }
}

bool TouchTracker::IsCurrent(const Collider* collider, uint64_t id) {
    return collider && collider->proxy && collider->proxy->id == id;
}

void TouchTracker::Begin(const ProxyIds& ids, const Touch& touch) {
    if (!IsCurrent(touch.first, ids.first) || !IsCurrent(touch.second, ids.second)) return;
    const auto tell = [&](Collider& own, Collider& other, float side) {
        if (touch.isContact) {
            const Contact contact{&other, touch.contact.point, touch.contact.normal * side,
                                  touch.contact.relativeVelocity * side};
            Tell<ContactListener>(own, [&](auto& listener) { listener.OnContact(contact); });
        } else {
            Tell<TriggerListener>(own, [&](auto& listener) { listener.OnTriggerEnter(other); });
        }
    };
    tell(*touch.first, *touch.second, 1);
    tell(*touch.second, *touch.first, -1);
}

void TouchTracker::End(const ProxyIds& ids, const Touch& touch) {
    const auto tell = [](Collider* own, uint64_t id, Collider* other) {
        // The other collider need only exist, so a listener still hears of the exit when that one
        // was switched off. Its own collider must still have the same proxy.
        if (!other || !IsCurrent(own, id)) return;
        Tell<TriggerListener>(*own, [&](auto& listener) { listener.OnTriggerExit(*other); });
    };
    tell(touch.first, ids.first, touch.second);
    tell(touch.second, ids.second, touch.first);
}

}  // namespace kerfu
