/*
 * Flies one icon in two moves: a burst outwards and, after a wait, a flight to the end point.
 * BlingToPoint resets the state and activates the object; OnUpdate advances it with the blinger's
 * timings and curves, and reports through Land.
 */
#include "ui/bling/bling_item.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "ui/bling/item_blinger.h"

namespace kerfu {

KERFU_COMPONENT(BlingItem);

void BlingItem::BlingToPoint(ItemBlinger* owner, const Vec3& startPos, const Vec3& burstPos,
                             float afterBurstDelay, const Vec3& endPos, int worth) {
    blinger = owner;
    start = startPos;
    burst = burstPos;
    end = endPos;
    value = worth;
    delay = afterBurstDelay;
    lerp = 0;
    burstComplete = false;
    Object()->SetLocalPosition(start);
    Object()->SetActive(true);
}

void BlingItem::OnUpdate() {
    const float step = Time::UnscaledDelta() * blinger->speed;
    if (burstComplete) {
        delay -= step;
        if (delay > 0) return;
    }
    lerp += step;

    const auto& preset = blinger->blingPreset;
    const float duration = burstComplete ? preset.moveDurationB : preset.moveDurationA;
    const float t = duration > 0 ? lerp / duration : 1;
    Object()->SetLocalPosition(burstComplete
                                   ? Lerp(burst, end, blinger->toTargetCurve.Evaluate(t))
                                   : Lerp(start, burst, blinger->burstOutCurve.Evaluate(t)));
    if (lerp < duration) return;
    lerp = 0;
    // The end of the burst sets the flag and stops here; the end of the flight finds it set and
    // goes on.
    if (!std::exchange(burstComplete, true)) return;
    // Hidden before Land, whose listeners may start a new bling: SpawnBling adds an icon to the
    // count when it finds it inactive.
    Object()->SetActive(false);
    blinger->Land(value);
}

}  // namespace kerfu
