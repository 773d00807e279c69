/*
 * Two small effects that advance in OnUpdate: one blends a colour over time and then disables
 * itself, the other toggles an object at intervals.
 */
#include "ui/screens/timed_effects.h"

#include "engine/base/time.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(FadeImageOverTime);
KERFU_COMPONENT(BlinkObject);

void FadeImageOverTime::Declare(Fields<FadeImageOverTime>& type) {
    type.Field("startColor", &FadeImageOverTime::startColor)
        .Field("endColor", &FadeImageOverTime::endColor)
        .Field("duration", &FadeImageOverTime::duration)
        .Field("fadeInOnStart", &FadeImageOverTime::fadeInOnStart)
        .Field("fadeInDuration", &FadeImageOverTime::fadeInDuration);
}

void FadeImageOverTime::OnUpdate() {
    if (fadeComplete) return;
    const float blend = duration > 0 ? currentTime / duration : 1;
    Object()->Require<Graphic>()->SetColor(Lerp(startColor, endColor, blend));
    currentTime += Time::Delta();
    // With a duration of 4 and a fadeInDuration of 1, the first pass stops a quarter of the way
    // and the second starts again from startColor.
    if (currentTime < (fadeInOnStart ? fadeInDuration : duration)) return;
    if (std::exchange(fadeInOnStart, false)) {
        currentTime = 0;
    } else {
        fadeComplete = true;
        SetEnabled(false);
    }
}

void BlinkObject::Declare(Fields<BlinkObject>& type) {
    type.Field("objectToBlink", &BlinkObject::objectToBlink).Field("rate", &BlinkObject::rate);
}

void BlinkObject::OnUpdate() {
    if (Time::Now() <= nextBlink) return;
    // The exchange hands over the old value, and the flag begins as false, so the first switch
    // hides the object.
    objectToBlink->SetActive(std::exchange(on, !on));
    // Counted from now, so a long frame delays the next switch instead of causing a burst.
    nextBlink = Time::Now() + rate;
}

}  // namespace kerfu
