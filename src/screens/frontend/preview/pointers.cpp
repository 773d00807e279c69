/*
 * Filters the raw touches down to held pointers and derives a drag speed from the first of them.
 */
#include "screens/frontend/preview/pointers.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"

namespace kerfu {
namespace {

// A press this short is a tap, and leaves the turning alone.
constexpr int TAP_FRAMES = 3;

constexpr float SPEED_PER_PIXEL = 0.1f;

bool Contains(const UIRect& area, Vec2 screenPoint) {
    const auto local =
        area.Object()->GetInParents<Canvas>()->ScreenToLocal(*area.Object(), screenPoint);
    return local && area.Area().Contains(*local);
}

}  // namespace

std::vector<Touch> HeldPointers() {
    std::vector<Touch> pointers;
    for (const Touch& touch : Input::Touches()) {
        if (touch.source != Touch::Source::Steering && touch.phase != Touch::Phase::Ended) {
            pointers.push_back(touch);
        }
    }
    return pointers;
}

DragSpeed::State DragSpeed::Update(const UIRect& area, std::optional<float> lerpSpeed) {
    const std::vector<Touch> pointers = HeldPointers();
    // Last frame's count matters too: when one of two fingers lifts, the remaining one still
    // counts as a pinch for that frame and causes no jump.
    if (std::max(std::exchange(lastTouch, pointers.size()), pointers.size()) > 1) {
        speed = {};
        return State::Pinched;
    }
    if (pointers.empty()) {
        holdTimer = 0;
        // With a lerpSpeed of 4 and a frame of 1/60 second, 1/15 of the speed is lost each frame.
        speed = lerpSpeed ? Lerp(speed, Vec2(0), Time::Delta() * *lerpSpeed) : Vec2(0);
    } else if (!Contains(area, pointers[0].position)) {
        // Leaves speed and holdTimer as they were.
        return State::Outside;
    } else if (++holdTimer > TAP_FRAMES) {
        speed = pointers[0].delta * SPEED_PER_PIXEL;
    }
    return State::Free;
}

}  // namespace kerfu
