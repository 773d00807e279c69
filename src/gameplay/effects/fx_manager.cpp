/*
 * Keeps ready-made particle systems for the effects and plays them in rotation, so asking for an
 * effect instantiates nothing. OnCreate checks the list and fills the pools; it must run before
 * the first request, because ReturnFX takes a remainder by the pool's size. CreateFX uses the
 * type's number as an index into FXList, which is why the order of that list matters.
 */
#include "gameplay/effects/fx_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(FXManager);

void FXManager::FX::Declare(Fields<FX>& type) {
    type.Field("type", &FX::type)
        .Field("fxPrefab", &FX::fxPrefab)
        .Field("maxInstances", &FX::maxInstances);
}

void FXManager::FX::CreatePool(SceneObject* parent) {
    for (int i = 0; i < maxInstances; ++i) {
        pool.emplace_back(Instantiate(fxPrefab, parent)->Require<ParticleSystem>());
    }
}

ParticleSystem& FXManager::FX::ReturnFX(const Vec3& position, const Quat& rotation) {
    // The index moves on before it is used: three systems are handed out as 1, 2, 0 and then 1
    // again.
    poolIndex = (poolIndex + 1) % pool.size();
    ParticleSystem& system = *pool[poolIndex];
    system.Object()->SetPose(position, rotation);
    system.Object()->SetActive(true);
    system.Clear();
    system.Play();
    return system;
}

void FXManager::Declare(Fields<FXManager>& type) {
    type.Field("FXList", &FXManager::FXList);
}

void FXManager::OnCreate() {
    instance = this;
    SceneObject* holder = SceneObject::Create("FX_Pool");
    for (int index = 0; FX & fx : FXList) {
        // A list that opens with Explosion fails here, since its value 2 does not match index 0.
        if (fx.type != static_cast<FXType>(index++) || fx.maxInstances < 1) {
            throw ResourceError("the effects must be in the order of their types, none empty");
        }
        fx.CreatePool(holder);
    }
}

ParticleSystem* FXManager::CreateFX(FXType type, const Vec3& position, const Quat& rotation) {
    const auto index = static_cast<size_t>(type);
    // None is -1, which becomes the largest size_t in the cast and so is turned away here too.
    if (index >= FXList.size()) return nullptr;
    ParticleSystem& system = FXList[index].ReturnFX(position, rotation);
    // An earlier user's drift must not carry over.
    ApplyInheritedVelocityToParticleSystem(system, Vec3(0));
    return &system;
}

ParticleSystem* FXManager::CreateFX(FXType type, const Vec3& position, const Quat& rotation,
                                    const Vec3& force) {
    ParticleSystem* system = CreateFX(type, position, rotation);
    if (!system) return nullptr;
    // The pooled system may still wear an earlier caller's looks, so they are read afresh from the
    // prefab.
    const auto& original = *FXList[static_cast<size_t>(type)].fxPrefab->Require<ParticleSystem>();
    system->startColor = original.startColor;
    system->SetMaterial(original.SharedMaterial());
    system->useExtraVelocity = true;
    ApplyInheritedVelocityToParticleSystem(*system, force);
    return system;
}

void FXManager::ApplyInheritedVelocityToParticleSystem(ParticleSystem& system,
                                                       const Vec3& velocity) {
    system.extraVelocity = velocity;
}

}  // namespace kerfu
