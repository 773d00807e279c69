#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Shakes an object by turning it at random. Requests add up, and die away only while something
/// calls `TimeBasedShake`.
class CameraShake : public Component {
public:
    static void Declare(Fields<CameraShake>& type);

    void OnCreate() override;
    void OnLateUpdate() override;

    void LittleShake(float duration) { ShakeCamera(smallHitAmount, duration); }
    void MiddleShake(float duration) { ShakeCamera(midHitAmount, duration); }
    void BigShake(float duration) { ShakeCamera(largeHitAmount, duration); }
    void ShakeCamera(float degrees, float duration);
    /// One frame of a shake that fades over its duration.
    void TimeBasedShake();
    void SetTransformIndex(int index) { xForm = xForms.at(index); }

    float smallHitAmount = 1;
    float midHitAmount = 2;
    float largeHitAmount = 3;
    float smoothAmount = 5;
    bool smooth = false;
    /// What is shaken (its own object by default), and what may be chosen instead.
    Handle<SceneObject> xForm;
    std::vector<Handle<SceneObject>> xForms;

    float shakeAmount = 0;
    float shakeDuration = 0;
    bool isRunning = false;

private:
    void Jolt(float degrees, float blend) const;

    float startAmount = 0;
    float currentShakeAmount = 0;
    float currentTime = 0;
};

/// Shakes an object sideways and up with bursts of noise that fade over the shake.
class PerlinShake : public Component {
public:
    static void Declare(Fields<PerlinShake>& type);

    void LittleShake(float duration);
    void MiddleShake(float duration);
    void BigShake(float duration);
    void ShakeCamera(float scale, float duration) { StartRoutine(DoCameraShake(scale, duration)); }

    float frequency = 0.98f;
    int octaves = 2;
    float persistance = 0.2f;
    float lacunarity = 20;
    float burstFrequency = 0.5f;
    int burstContrast = 2;
    /// Its own object by default.
    Handle<SceneObject> xForm;

private:
    Routine DoCameraShake(float scale, float duration);
};

}  // namespace kerfu
