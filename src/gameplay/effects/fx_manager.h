#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "gameplay/effects/fx_type.h"

namespace kerfu {

class Material;
class ParticleSystem;

/// Plays particle effects by type. Each type has a few ready-made systems that are used in turn,
/// so the oldest effect is cut short when they run out.
class FXManager : public Component {
public:
    using FXType = kerfu::FXType;
    static constexpr int FX_COUNT = 14;

    struct FX {
        static void Declare(Fields<FX>& type);

        void CreatePool(SceneObject* parent);
        /// The system whose turn it is, started afresh at that place.
        ParticleSystem& ReturnFX(const Vec3& position, const Quat& rotation);

        FXType type = FXType::None;
        Handle<SceneObject> fxPrefab;
        int maxInstances = 1;

        std::vector<Handle<ParticleSystem>> pool;
        size_t poolIndex = 0;
    };

    static inline Handle<FXManager> instance;

    static void Declare(Fields<FXManager>& type);

    /// Has all of a system's particles drift at a velocity, if it is set up to drift.
    static void ApplyInheritedVelocityToParticleSystem(ParticleSystem& system,
                                                       const Vec3& velocity);

    void OnCreate() override;

    /// Both answer the system that now plays, or null for a type that is no effect.
    ParticleSystem* CreateFX(FXType type, const Vec3& position, const Quat& rotation);
    /// The particles drift at `force`, and lose any tint or material that an earlier user gave.
    ParticleSystem* CreateFX(FXType type, const Vec3& position, const Quat& rotation,
                             const Vec3& force);

    /// One for each type, in the order of their values.
    std::vector<FX> FXList;
};

}  // namespace kerfu
