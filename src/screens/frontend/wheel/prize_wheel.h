#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kerfu {

class SoundClip;
class SoundSource;

/// The wheel itself: it turns under a drag, is launched by a flick, slows down, and reports the
/// prize under its arm. It faces its viewer with +z, so a growing angle turns it clockwise.
class PrizeWheel : public Component {
public:
    struct Prize {
        enum class Type { Costume, Glider, Coins };

        static void Declare(Fields<Prize>& fields);

        /// That of its artwork, such as "Coins100".
        std::string Name() const;

        Type type = Type::Coins;
        /// Coins, or a costume's tier.
        int value = 0;
    };

    static void Declare(Fields<PrizeWheel>& type);

    /// Degrees a frame, within the wheel's limit.
    void Launch(float speed);
    bool IsLaunched() const { return spinLaunched; }
    /// Lets it be dragged again.
    void Reset() { spinLaunched = false; }

    static inline Event<> onSpinBegun;
    static inline Event<const Prize&> onSpinResult;

    float maxSpeed = 10;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { dragging = false; }

    void LayOutSegments();
    /// The index of the segment under the arm, and how far through it the arm is.
    float GetWheelProgression() const;
    void UpdateArm();
    void Highlight(int segment, bool on) const;
    void Tick();
    void Drag(Vec2 pointer);
    void Release();
    void Turn(float degrees);
    void PauseAndReport();

    std::vector<Prize> prizeOrder;
    /// Seconds over which a spin dies away, and by what share that varies.
    float spinDampTime = 1.5f;
    float spinDampVariationPercentage = 0.25f;
    /// Degrees a frame.
    float launchSpeedRequired = 5;
    float endSpinPauseDuration = 0.5f;
    /// Degrees, and their shape over a segment.
    float armWiggleFactor = 1;
    Curve armWiggleCurve;
    int numAudioSources = 3;
    float minPitch = 0.9f;
    float maxPitch = 1.1f;
    std::shared_ptr<SoundClip> tickSound;

    Handle<SceneObject> wheel;
    Handle<SceneObject> arm;
    std::vector<Handle<SceneObject>> displays;
    std::vector<Handle<SoundSource>> soundSources;
    size_t sourceIndex = 0;
    float segmentAngle = 0;
    float armAngle = 0;
    float wheelAngle = 0;
    float lastPointerAngle = 0;
    bool dragging = false;
    bool spinLaunched = false;
    float spinSpeed = 0;
    float spinDampVelocity = 0;
    float spinDampVariation = 0;
    float endSpinPauseTimer = 0;
    int lastTickSegment = 0;
};

}  // namespace kerfu
