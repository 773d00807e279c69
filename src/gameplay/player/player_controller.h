// PLACEHOLDER
#pragma once

#include "gameplay/doll/driver.h"

namespace kerfu {

class PlayerController : public Component {
public:
    static inline Handle<PlayerController> instance;
    static bool Tucking() { return false; }
    void OnCreate() override {
        instance = this;
        playerXForm = Object();
        player = Object()->Add<Driver>();
    }
    void StartGame() {}
    void StartGlide() {}
    void EndGlide() {}
    Handle<SceneObject> playerXForm;
    Handle<Driver> player;
    static inline Event<> onStartGlide;
    static inline Event<> onEndGlide;
    float GetCurrentVelocityMagnitude() const { return 0; }
    bool inWater = false;
    bool dead = false;
    float tuckEnergy = 1;
};

}  // namespace kerfu
