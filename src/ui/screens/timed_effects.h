#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kerfu {

/// Blends its graphic from one colour to another, once, or twice with `fadeInOnStart`.
class FadeImageOverTime : public Component {
public:
    static void Declare(Fields<FadeImageOverTime>& type);

    Color startColor;
    Color endColor;
    float duration = 3;
    /// Plays the first `fadeInDuration` seconds of the blend before the whole of it.
    bool fadeInOnStart = false;
    float fadeInDuration = 3;

private:
    void OnUpdate() override;

    float currentTime = 0;
    bool fadeComplete = false;
};

/// Switches another object off and on.
class BlinkObject : public Component {
public:
    static void Declare(Fields<BlinkObject>& type);

    Handle<SceneObject> objectToBlink;
    /// Seconds between switches.
    float rate = 0.5f;

private:
    void OnUpdate() override;

    float nextBlink = 0;
    bool on = false;
};

}  // namespace kerfu
