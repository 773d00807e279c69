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
    bool dead = false;
    float tuckEnergy = 1;
};

}  // namespace kerfu
