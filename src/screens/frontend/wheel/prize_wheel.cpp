/*
 * Builds a prize wheel from a list of prizes, lets the player drag and flick it, and reports where
 * it stops. OnUpdate steps through the stages: a drag sets the speed, letting go launches the
 * wheel or stops it, damping slows it, and after a pause the prize is raised. The arm, the ticks,
 * the highlight and the result all follow from GetWheelProgression, so they agree on the current
 * segment.
 */
#include "screens/frontend/wheel/prize_wheel.h"

#include <fmt/core.h>

#include "core/android/marlok_haptic.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/canvas/ui_rect.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "screens/frontend/preview/pointers.h"

namespace kerfu {
namespace {

// The artwork is drawn for a wheel of eight.
constexpr float TEMPLATE_SEGMENT_ANGLE = 45;

// Degrees a frame: at rest, and too fast for the highlight to follow.
constexpr float RESTING_SPEED = 0.015f;
constexpr float BLURRING_SPEED = 5;

}  // namespace

KERFU_COMPONENT(PrizeWheel);

void PrizeWheel::Prize::Declare(Fields<Prize>& fields) {
    fields.Field("type", &Prize::type).Field("value", &Prize::value);
}

// Also the name by which LayOutSegments finds the preset, so Presets needs a child named as the
// type followed directly by the value.
std::string PrizeWheel::Prize::Name() const {
    return fmt::format("{}{}", EnumName(type), value);
}

void PrizeWheel::Declare(Fields<PrizeWheel>& type) {
    type.Field("prizeOrder", &PrizeWheel::prizeOrder)
        .Field("spinDampTime", &PrizeWheel::spinDampTime)
        .Field("spinDampVariationPercentage", &PrizeWheel::spinDampVariationPercentage)
        .Field("maxSpeed", &PrizeWheel::maxSpeed)
        .Field("launchSpeedRequired", &PrizeWheel::launchSpeedRequired)
        .Field("endSpinPauseDuration", &PrizeWheel::endSpinPauseDuration)
        .Field("armWiggleFactor", &PrizeWheel::armWiggleFactor)
        .Field("armWiggleCurve", &PrizeWheel::armWiggleCurve)
        .Field("numAudioSources", &PrizeWheel::numAudioSources)
        .Field("minPitch", &PrizeWheel::minPitch)
        .Field("maxPitch", &PrizeWheel::maxPitch)
        .Field("tickSound", &PrizeWheel::tickSound);
}

void PrizeWheel::OnCreate() {
    wheel = Object()->Require("Wheel");
    arm = Object()->Require("Arm");
    armAngle = ToEuler(arm->LocalRotation()).z;
    LayOutSegments();
    for (int i = 0; i < numAudioSources; ++i) {
        soundSources.emplace_back(Object()->Add<SoundSource>())->clip = tickSound;
    }
    // Has to follow LayOutSegments, which sets the segmentAngle that the progression divides by.
    // Starting from the current segment avoids a tick on the first frame.
    lastTickSegment = TruncateToInt(GetWheelProgression());
}

void PrizeWheel::LayOutSegments() {
    SceneObject& presets = *wheel->Require("Canvas/Presets");
    presets.SetActive(false);
    const Vec2 baseSize = presets.Child(0)->Require<UIRect>()->SizeDelta();
    // Eight prizes give 45 degrees each, six give 60. The list must not be empty.
    segmentAngle = 360 / static_cast<float>(prizeOrder.size());
    SceneObject* rod = wheel->Require("Rod");
    const Vec3 rodPosition = rod->LocalPosition();

    for (const Prize& prize : prizeOrder) {
        const float angle = static_cast<float>(displays.size()) * segmentAngle;
        // The first prize uses the rod already in the scene; each later one gets a copy.
        if (!displays.empty()) rod = Instantiate(rod, wheel);
        // Half a segment past the prize's centre. With eight prizes, the first is centred on 0 and
        // its border lies at 22.5. The rod's saved starting position is turned each time, so the
        // angles do not add up from copy to copy.
        const Quat border = AngleAxis(angle + segmentAngle / 2, FORWARD);
        rod->SetLocalPose(border * rodPosition, border);

        SceneObject* display =
            Instantiate(presets.Require(prize.Name()), wheel->Require("Canvas/Wheel"));
        display->SetLocalRotation(AngleAxis(angle, FORWARD));
        // Only the width is scaled: with six prizes it becomes 60 / 45, or about 1.33 times the
        // template's.
        display->Require<UIRect>()->SetSizeDelta(baseSize *
                                                 Vec2(segmentAngle / TEMPLATE_SEGMENT_ANGLE, 1));
        displays.emplace_back(display);
    }
}

float PrizeWheel::GetWheelProgression() const {
    // The whole part is the segment, the fraction the way through it. Half a segment is added so
    // that the number changes at a border, not at a centre. With eight prizes and the arm at 0, a
    // wheel at 100 gives 122.5 / 45 = 2.72, segment 2; at 350 it gives 8.28, which fmod brings
    // round to segment 0.
    const float segments = (Repeat(wheelAngle - armAngle, 360) + segmentAngle / 2) / segmentAngle;
    return std::fmod(segments, static_cast<float>(prizeOrder.size()));
}

void PrizeWheel::OnUpdate() {
    UpdateArm();
    // Once launched, the wheel ignores pointers, so a spin cannot be caught or pushed.
    if (const auto pointers = HeldPointers(); !pointers.empty() && !spinLaunched) {
        Drag(pointers[0].position);
    } else if (dragging) {
        Release();
    } else if (std::abs(spinSpeed) > RESTING_SPEED) {
        spinSpeed = SmoothDamp(spinSpeed, 0, spinDampVelocity, spinDampTime + spinDampVariation,
                               Time::Delta());
        Turn(spinSpeed);
    } else if (spinLaunched) {
        PauseAndReport();
    }
}

void PrizeWheel::UpdateArm() {
    const float progression = GetWheelProgression();
    const int segment = TruncateToInt(progression);
    // Ticks once a frame at most, even when a fast wheel has crossed several segments.
    if (segment != lastTickSegment) {
        Highlight(lastTickSegment, false);
        Highlight(segment, spinSpeed < BLURRING_SPEED);
        Tick();
        lastTickSegment = segment;
    }
    const float wiggle = armWiggleCurve.Evaluate(progression - static_cast<float>(segment));
    arm->SetLocalRotation(
        AngleAxis(armAngle + armWiggleFactor * wiggle * Sign(spinSpeed), FORWARD));
}

void PrizeWheel::Highlight(int segment, bool on) const {
    displays[segment]->Require("Root/SelectedGlow")->SetActive(on);
}

void PrizeWheel::Tick() {
    MarlokHaptic::Short();
    // Taking the sources in turn lets a tick ring on while the next begins. At least one source is
    // needed, as the remainder divides by their number.
    SoundSource& source = *soundSources[sourceIndex++ % soundSources.size()];
    source.pitch = Lerp(minPitch, maxPitch, std::abs(spinSpeed) / maxSpeed);
    source.Play();
}

void PrizeWheel::Drag(Vec2 pointer) {
    const Camera& camera = *Camera::Main();
    const Vec3 eye = camera.Object()->Position();
    const Vec3 way = Normalized(camera.ScreenToWorldPoint(Vec3(pointer, 1)) - eye);
    const auto hit = Physics::Raycast(eye, way, camera.farClip);
    // Off the wheel, the speed and the drag stay as they were, so letting go there can still
    // launch it.
    if (!hit || hit->collider->Object() != wheel) return;

    const Vec2 offset = pointer - Vec2(camera.WorldToScreenPoint(wheel->Position()));
    const float angle = std::atan2(offset.y, offset.x) * RAD_TO_DEG;
    // The first touch has no earlier angle to compare with and so gives no speed. DeltaAngle takes
    // the short way round: between 179 and -179 lie 2 degrees, not 358.
    spinSpeed = std::exchange(dragging, true) ? DeltaAngle(angle, lastPointerAngle) : 0;
    lastPointerAngle = angle;
    Turn(spinSpeed);
}

void PrizeWheel::Release() {
    dragging = false;
    // The speed is cleared first, so a flick too weak to launch stops the wheel at once.
    const float speed = std::exchange(spinSpeed, 0);
    if (std::abs(speed) > launchSpeedRequired) Launch(speed);
}

void PrizeWheel::Launch(float speed) {
    // A second launch is ignored, so onSpinBegun is raised once for a spin.
    if (std::exchange(spinLaunched, true)) return;
    dragging = false;
    spinSpeed = std::clamp(speed, -maxSpeed, maxSpeed);
    spinDampVelocity = 0;
    // The percentage is a fraction: a damp time of 2 with 0.1 varies by up to 0.2 either way.
    spinDampVariation = spinDampTime * spinDampVariationPercentage * Random::Range(-1.0f, 1.0f);
    onSpinBegun.Raise();
}

void PrizeWheel::Turn(float degrees) {
    // fmod keeps the sign, so the angle can be negative; Repeat in GetWheelProgression brings it
    // into range.
    wheelAngle = std::fmod(wheelAngle + degrees, 360.0f);
    wheel->SetLocalRotation(AngleAxis(wheelAngle, FORWARD));
}

void PrizeWheel::PauseAndReport() {
    endSpinPauseTimer += Time::Delta();
    if (endSpinPauseTimer < endSpinPauseDuration) return;
    endSpinPauseTimer = 0;
    spinSpeed = 0;
    Highlight(lastTickSegment, false);
    // UpdateArm has already run in this frame, so lastTickSegment is the segment where the wheel
    // rests.
    onSpinResult.Raise(prizeOrder[lastTickSegment]);
    // Stops OnUpdate, which would otherwise time another pause and report the same prize again,
    // since spinLaunched is still set.
    SetEnabled(false);
}

}  // namespace kerfu
