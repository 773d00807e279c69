#pragma once

#include <memory>

class btDynamicsWorld;
class btGeneric6DofSpring2Constraint;

namespace kerfu {

class Joint;
class Proxy;

/// A joint as the solver knows it. It is in the world for as long as it lives.
class JointLink {
public:
    JointLink(btDynamicsWorld& world, const Joint& joint, Proxy& parent, Proxy& child);
    ~JointLink();

    bool Holds(const Proxy& proxy) const { return &proxy == &parent || &proxy == &child; }
    /// Rests while the simulation moves neither body.
    void BeginStep();

private:
    btDynamicsWorld& world;
    const Proxy& parent;
    const Proxy& child;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace kerfu
