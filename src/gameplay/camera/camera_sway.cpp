/*
 * Three small movers that change an object's position a little each frame. CameraDrift and
 * TransformTracker close part of the remaining gap to a goal in the late update, so they slow down
 * as they near it. CameraNoise has no goal and sets its local position straight from noise.
 */
#include "gameplay/camera/camera_sway.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(CameraDrift);
KERFU_COMPONENT(CameraNoise);
KERFU_COMPONENT(TransformTracker);

void CameraDrift::Declare(Fields<CameraDrift>& type) {
    type.Field("driftRate", &CameraDrift::driftRate)
        .Field("minUpdateTime", &CameraDrift::minUpdateTime)
        .Field("maxUpdateTime", &CameraDrift::maxUpdateTime)
        .Field("xScale", &CameraDrift::xScale)
        .Field("yScale", &CameraDrift::yScale)
        .Field("zScale", &CameraDrift::zScale);
}

// The starting place must be stored first, because UpdatePoint picks its point around it.
void CameraDrift::OnCreate() {
    startPos = Object()->Position();
    UpdatePoint();
}

void CameraDrift::UpdatePoint() {
    nextPointTime = Time::Now() + Random::Range(minUpdateTime, maxUpdateTime);
    // Drawn in this order, one axis after the other.
    const float x = Random::Range(-xScale, xScale);
    const float y = Random::Range(-yScale, yScale);
    const float z = Random::Range(-zScale, zScale);
    // Measured from the starting place and not from the last point, so the drift can't wander off
    // over time.
    targetPoint = startPos + Vec3(x, y, z);
}

// The next point is chosen by time, not on arrival, so the object may turn toward a new one before
// it has reached the last.
void CameraDrift::OnLateUpdate() {
    Object()->SetPosition(Lerp(Object()->Position(), targetPoint, Time::Delta() * driftRate));
    if (Time::Now() > nextPointTime) UpdatePoint();
}

void CameraNoise::Declare(Fields<CameraNoise>& type) {
    type.Field("horizontalNoise", &CameraNoise::horizontalNoise)
        .Field("verticalNoise", &CameraNoise::verticalNoise)
        .Field("widthScale", &CameraNoise::widthScale)
        .Field("heightScale", &CameraNoise::heightScale)
        .Field("xfrequency", &CameraNoise::xfrequency)
        .Field("yfrequency", &CameraNoise::yfrequency);
}

// The current position is read first so that z, and an axis whose noise is off, keep their values.
// Different frequencies keep the two axes from moving in step.
void CameraNoise::OnUpdate() {
    Vec3 position = Object()->LocalPosition();
    if (horizontalNoise) position.x = widthScale * PerlinNoise(Time::Now() * xfrequency, 0);
    if (verticalNoise) position.y = heightScale * PerlinNoise(Time::Now() * yfrequency, 0);
    Object()->SetLocalPosition(position);
}

void TransformTracker::Declare(Fields<TransformTracker>& type) {
    type.Field("trackRate", &TransformTracker::trackRate);
}

void TransformTracker::OnLateUpdate() {
    // An object that had no parent has nothing to trail and stays where it is.
    if (!target) return;
    Object()->SetPosition(
        Lerp(Object()->Position(), target->Position(), Time::Delta() * trackRate));
}

}  // namespace kerfu
