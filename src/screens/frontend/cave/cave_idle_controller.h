#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Keeps the cave's doll busy, and plays its tumbles.
class CaveIdleController : public Component {
public:
    static void Declare(Fields<CaveIdleController>& type);

    void TumbleQuick();
    void Tumble() { Act("A_Flip"); }
    void PlayUpgradeReaction();
    void PlayLookAtSelf() { Act("LookAtSelf"); }
    /// The tumbles call this as the doll lands.
    void LandEffect();

private:
    void OnCreate() override { ScheduleIdleAction(); }
    void OnUpdate() override;

    /// Plays an action and holds the idle ones off meanwhile.
    void Act(const std::string& trigger);
    void ScheduleIdleAction();

    Handle<SceneObject> tumbleLandEffect;
    float minActionDelay = 1;
    float maxActionDelay = 5;
    float nextRandomActionTime = 0;
};

}  // namespace kerfu
