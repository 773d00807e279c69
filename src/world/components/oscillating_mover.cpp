/*
 * Sets the object's height or scale from a sine of the clock at start and in every late update.
 * The swing depends on time alone, so it doesn't build up errors from frame to frame.
 */
#include "world/components/oscillating_mover.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(OscillatingMover);

void OscillatingMover::Declare(Fields<OscillatingMover>& type) {
    type.Field("phase", &OscillatingMover::phase)
        .Field("speed", &OscillatingMover::speed)
        .Field("height", &OscillatingMover::height)
        .Field("posOffset", &OscillatingMover::posOffset)
        .Field("applyToScale", &OscillatingMover::applyToScale)
        .Field("useLocalSpace", &OscillatingMover::useLocalSpace)
        .Field("randomPhase", &OscillatingMover::randomPhase)
        .Field("useUnscaledTime", &OscillatingMover::useUnscaledTime);
}

void OscillatingMover::OnStart() {
    // Replaces the declared phase before the first pose is set, so the object doesn't jump on the
    // next update.
    if (randomPhase) phase = Random::Value();
    Oscillate();
}

void OscillatingMover::Oscillate() {
    const float time = useUnscaledTime ? Time::UnscaledNow() : Time::Now();
    // With height 2, speed 1 and phase 0 the swing runs from -1 to 1, peaks at 0.5 seconds and
    // repeats every 2.
    const float swing = height * std::sin((time * speed + phase) * PI) * 0.5f;
    if (applyToScale) {
        // Here posOffset is the middle size: 1 on each axis with a height of 0.2 pulses between
        // 0.9 and 1.1.
        Object()->SetLocalScale(Vec3(swing) + posOffset);
        return;
    }
    const Vec3 current = useLocalSpace ? Object()->LocalPosition() : Object()->Position();
    const Vec3 moved = Vec3(current.x, swing, current.z) + posOffset;
    useLocalSpace ? Object()->SetLocalPosition(moved) : Object()->SetPosition(moved);
}

}  // namespace kerfu
