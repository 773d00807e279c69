#pragma once

#include "engine/math/color.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "gameplay/effects/fx_type.h"
#include "gameplay/effects/sounds.h"

namespace kerfu {

class Material;

/// One burst of a prop's destruction.
struct EffectsSet {
    static void Declare(Fields<EffectsSet>& type);

    void Play(const Vec3& velocity) const;

    FXType effect = FXType::None;
    Color particleTint;
    std::shared_ptr<Material> material;
    SoundType sound = SoundType::None;
    Handle<SceneObject> location;
    /// Despite its name: when set, the effect ignores the rotation of `location`.
    bool useTransformRotation = false;
};

/// A prop that bursts when a doll or a glider hits it.
class DestructibleProp : public Component, public TriggerListener, public ContactListener {
public:
    static void Declare(Fields<DestructibleProp>& type);

    /// The strength of a blast at `target`: from 1 at its source down to 0.1.
    static float CalculateExplosionValue(const Vec3& source, const Vec3& target, float range);

    void OnCreate() override { parentObject = Object()->Root(); }
    void OnEnable() override { isExploded = false; }
    void OnTriggerEnter(Collider& other) override { Evaluate(other); }
    void OnContact(const Contact& contact) override { Evaluate(*contact.other); }

    /// Only a shield breaks it.
    bool solidOnCollision = true;
    /// Breaking it without a shield all but stops the player.
    bool speedPenality = false;
    /// What vanishes: its own object, or else the whole hierarchy that it was created in.
    bool disableSelf = false;
    std::vector<EffectsSet> effects;

private:
    void Evaluate(const Collider& other);
    void Destruct(const Collider& other);

    Handle<SceneObject> parentObject;
    bool isExploded = false;
};

}  // namespace kerfu
