/*
 * Two ways of shaking an object, both driven by requests that give a strength and a duration.
 * CameraShake turns its object: a request adds to a shared amount, a late update eases toward that
 * amount and applies it, and TimeBasedShake, when called, lets it fade. PerlinShake moves its
 * object instead, in a routine that a request starts and that ends by itself once its duration is
 * over. Both overwrite the local rotation or position of what they shake, so whatever else sets
 * that value will compete with them.
 */
#include "gameplay/camera/camera_shake.h"

#include "core/util/marlok_math.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float LITTLE_SHAKE = 3;
constexpr float MIDDLE_SHAKE = 6;
constexpr float BIG_SHAKE = 9;

template <class Shaker>
Fields<Shaker>& DeclareRequests(Fields<Shaker>& type) {
    return type.Method("LittleShake", &Shaker::LittleShake)
        .Method("MiddleShake", &Shaker::MiddleShake)
        .Method("BigShake", &Shaker::BigShake);
}

}  // namespace

KERFU_COMPONENT(CameraShake);
KERFU_COMPONENT(PerlinShake);

void CameraShake::Declare(Fields<CameraShake>& type) {
    DeclareRequests(type)
        .Method("SetTransformIndex", &CameraShake::SetTransformIndex)
        .Field("smallHitAmount", &CameraShake::smallHitAmount)
        .Field("midHitAmount", &CameraShake::midHitAmount)
        .Field("largeHitAmount", &CameraShake::largeHitAmount)
        .Field("smoothAmount", &CameraShake::smoothAmount)
        .Field("smooth", &CameraShake::smooth)
        .Field("xForm", &CameraShake::xForm)
        .Field("xForms", &CameraShake::xForms);
}

// A chosen object is kept; the component's own stands in so that Jolt has something to turn.
void CameraShake::OnCreate() {
    if (!xForm) xForm = Object();
}

void CameraShake::ShakeCamera(float degrees, float duration) {
    currentTime = 0;
    isRunning = true;
    // The new degrees go on top of what is left, and the fade starts again from that sum: 1 degree
    // left plus a request for 3 gives a start of 4.
    startAmount = shakeAmount += degrees;
    shakeDuration += duration;
}

void CameraShake::OnLateUpdate() {
    currentShakeAmount = Lerp(currentShakeAmount, shakeAmount, Time::Delta() * smoothAmount);
    Jolt(currentShakeAmount, Time::Delta() * smoothAmount);
}

// The fade is a straight line: from 4 degrees over 2 seconds, 3 are left after half a second. The
// early return also guards the division, since the code gets past it only when shakeDuration is
// above zero.
void CameraShake::TimeBasedShake() {
    isRunning = currentTime < shakeDuration;
    if (!isRunning) return;
    Jolt(shakeAmount, smooth ? Time::Delta() * smoothAmount : 1);
    currentTime += Time::Delta();
    shakeAmount = startAmount * (1 - currentTime / shakeDuration);
}

// Only x and y of the random point are used, so the object never rolls. A blend of 1 takes the new
// rotation outright, while a smaller one keeps part of the last and softens the jolt.
void CameraShake::Jolt(float degrees, float blend) const {
    const Quat jolted = FromEuler(Vec3(Vec2(Random::InsideUnitSphere()) * degrees, 0));
    xForm->SetLocalRotation(Lerp(xForm->LocalRotation(), jolted, blend));
}

void PerlinShake::Declare(Fields<PerlinShake>& type) {
    DeclareRequests(type)
        .Field("frequency", &PerlinShake::frequency)
        .Field("octaves", &PerlinShake::octaves)
        .Field("persistance", &PerlinShake::persistance)
        .Field("lacunarity", &PerlinShake::lacunarity)
        .Field("burstFrequency", &PerlinShake::burstFrequency)
        .Field("burstContrast", &PerlinShake::burstContrast)
        .Field("xForm", &PerlinShake::xForm);
}

void PerlinShake::LittleShake(float duration) {
    ShakeCamera(LITTLE_SHAKE, duration);
}

void PerlinShake::MiddleShake(float duration) {
    ShakeCamera(MIDDLE_SHAKE, duration);
}

void PerlinShake::BigShake(float duration) {
    ShakeCamera(BIG_SHAKE, duration);
}

Routine PerlinShake::DoCameraShake(float scale, float duration) {
    // This class has no OnCreate, so the default object is filled in when the first shake runs.
    if (!xForm) xForm = Object();
    for (float time = 0; time < duration; time += Time::Delta()) {
        // The strength falls in a straight line: a scale of 6 is down to 3 halfway through.
        // Time::Now() moves the noise along from frame to frame.
        const Vec2 offset = MarlokMath::NoiseGen::Shake2D(
            (1 - time / duration) * scale, frequency, octaves, persistance, lacunarity,
            burstFrequency, burstContrast, Time::Now());
        xForm->SetLocalPosition(Vec3(offset, 0));
        co_await NextFrame();
    }
}

}  // namespace kerfu
