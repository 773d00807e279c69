#pragma once

#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"

class btCollisionWorld;

namespace kerfu {

class PhysicsSettings;

/// Gathers what touches what during a step, and afterwards tells the listeners what changed.
class TouchTracker {
public:
    void FindContacts(btCollisionWorld& world);
    /// The triggers that `mover` is in or, for a trigger, all that is in it.
    void FindOverlaps(btCollisionWorld& world, const PhysicsSettings& settings, const Proxy& mover);

    /// Listeners may switch off, move or destroy anything meanwhile.
    void Dispatch();

private:
    using ProxyIds = std::pair<uint64_t, uint64_t>;

    struct Touch {
        Handle<Collider> first;
        Handle<Collider> second;
        bool isContact = false;
        /// As the first collider sees it.
        Contact contact;
    };

    Touch* AddIfNew(const Proxy& a, const Proxy& b);
    /// Whether the collider has stayed enabled since it had that proxy.
    static bool IsCurrent(const Collider* collider, uint64_t id);
    static void Begin(const ProxyIds& ids, const Touch& touch);
    static void End(const ProxyIds& ids, const Touch& touch);

    std::map<ProxyIds, Touch> current;
    std::map<ProxyIds, Touch> previous;
};

}  // namespace kerfu
