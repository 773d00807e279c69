#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "gameplay/effects/fx_type.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

class ItemBlinger;

/// Something on the track for the player's doll to collect. It returns to its pool when that
/// happens, or once the player has left it far behind.
class Pickup : public Component, public TriggerListener {
public:
    static void Declare(Fields<Pickup>& type);

    /// Before it wakes on the track, and never when its pool only warms it up.
    virtual void PrepareForTrack() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void ReturnToPool();

    PickupType pickup = PickupType::Coin;
    SoundType soundEffect = SoundType::None;
    FXType collectEffect = FXType::None;
    /// The effect flies on with the body that collected it.
    bool applyColliderForceToEffect = false;
    LayerMask collectLayers;

protected:
    /// Grants the reward. Not called while a replay drives the doll.
    virtual void Collect(const Collider& collector);

    /// Where a point of the world appears on a blinger's canvas.
    static Vec3 OnCanvas(const ItemBlinger& blinger, const Vec3& position);

private:
    void OnCollected(const Collider& collector);
    void CreateParticles(const Collider& collector) const;
};

}  // namespace kerfu
