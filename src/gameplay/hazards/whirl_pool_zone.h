#pragma once

#include "engine/math/curve.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

/// Draws floating bodies to a point under the water, where the player drowns. It can't take hold of
/// a shielded doll. Its reach is the capsule trigger on its object.
class WhirlPoolZone : public Component, public TriggerListener {
public:
    static void Declare(Fields<WhirlPoolZone>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Vec3 GetKillPoint() const { return Object()->Position() + killPointOffset; }
    /// The force on a body there.
    Vec3 PullAt(const Vec3& position) const;
    bool Drowns(const Vec3& position) const;

    float maxForce = 0;
    /// The share of the force that pulls down, from the centre (0) to the rim (1).
    Curve yBiasCurve;
    Vec3 killPointOffset;
    float killPointRadius = 1;
};

}  // namespace kerfu
