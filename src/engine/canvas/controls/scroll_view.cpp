/*
 * Moves the content by changing its anchored position: drags, the wheel and coasting all read it,
 * limit it by Range() and write it back. While a drag sets the position, OnLateUpdate measures its
 * speed, and once the drag ends the same velocity drives Coast. In all three an axis that is
 * switched off keeps its place.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Seconds.
constexpr float SPRING_BACK_TIME = 0.1f;
/// How much of a drag past the end the content follows.
constexpr float OVERDRAG = 0.35f;
/// Per second: how quickly the measured speed follows the finger.
constexpr float VELOCITY_TRACKING = 20;
/// Canvas units a second, and canvas units.
constexpr float REST_SPEED = 1;
constexpr float REST_DISTANCE = 0.1f;
constexpr float UNITS_PER_NOTCH = 70;

}  // namespace

KERFU_COMPONENT(ScrollView);

void ScrollView::Declare(Fields<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("deceleration", &ScrollView::deceleration);
}

// Adding view.Min() - corner to the position puts the content's lower left corner on the view's,
// which gives the upper bound; the lower bound is less by the hidden size. Content 300 high in a
// view of 100 can travel 200 units, and the upper bound shows its bottom. Content 60 high with
// pivot 1 gets a single position, 40 units up, at the view's top.
Rect ScrollView::Range() const {
    const Rect view = UIRect::AreaOf(content->Object()->Parent());
    const Vec2 corner = Vec2(content->Object()->LocalPosition()) + content->Area().Min();
    const Vec2 hidden = content->Size() - view.Size();
    // Content that fits rests where its pivot says.
    const Vec2 start = content->AnchoredPosition() + view.Min() - corner -
                       glm::min(hidden, 0.0f) * content->Pivot();
    return Rect::FromCorners(start - glm::max(hidden, 0.0f), start);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.Max() - content->AnchoredPosition();
    return {range.width > 0 ? travelled.x / range.width : 0,
            range.height > 0 ? travelled.y / range.height : 0};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    const Rect range = Range();
    Vec2 place = content->AnchoredPosition();
    const float target = range.Max()[axis] - position * range.Size()[axis];
    if (range.Size()[axis] <= 0 || std::abs(target - place[axis]) < REST_DISTANCE) return;
    place[axis] = target;
    velocity[axis] = 0;
    content->SetAnchoredPosition(place);
}

Vec2 ScrollView::PointInView(const PointerRecord& pointer) const {
    return FindCanvas()->ScreenToLocal(*Object(), pointer.position).value_or(Vec2());
}

void ScrollView::OnBeginDrag(PointerRecord& pointer) {
    dragging = true;
    previousPosition = content->AnchoredPosition();
    grip = previousPosition - PointInView(pointer);
}

void ScrollView::OnDrag(PointerRecord& pointer) {
    if (!dragging) return;
    const Vec2 wanted = PointInView(pointer) + grip;
    const Vec2 allowed = glm::clamp(wanted, Range().Min(), Range().Max());
    // An elastic view dragged 100 units past its end shows 35 of them; a clamped one stops at the
    // end.
    const Vec2 place = glm::mix(allowed, wanted, movement == Movement::Elastic ? OVERDRAG : 0);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), place, Movable()));
}

void ScrollView::OnScroll(PointerRecord& pointer) {
    // Without vertical scrolling the wheel's y moves the content along x instead.
    const Vec2 notches = vertical ? -pointer.scrollDelta : Vec2(pointer.scrollDelta.y, 0);
    const Vec2 place = content->AnchoredPosition();
    const Vec2 allowed =
        glm::clamp(place + notches * UNITS_PER_NOTCH, Range().Min(), Range().Max());
    content->SetAnchoredPosition(glm::mix(place, allowed, Movable()));
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    if (!content || deltaTime <= 0) return;
    if (!dragging) return Coast(deltaTime);
    const Vec2 place = content->AnchoredPosition();
    // At 60 frames a second each frame takes over a third of the newest speed, so one uneven frame
    // doesn't decide the fling, and a finger that rests before letting go lets the speed fade.
    velocity = Lerp(velocity, (place - std::exchange(previousPosition, place)) / deltaTime,
                    VELOCITY_TRACKING * deltaTime);
}

void ScrollView::Coast(float deltaTime) {
    const Rect range = Range();
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Movable()[axis] == 0) continue;
        const auto limited = [&] {
            return std::clamp(place[axis], range.Min()[axis], range.Max()[axis]);
        };
        // While the spring pulls, friction is skipped; within REST_DISTANCE of the end it lets go
        // and the rest of the speed decays below.
        if (movement == Movement::Elastic && std::abs(limited() - place[axis]) > REST_DISTANCE) {
            place[axis] =
                SmoothDamp(place[axis], limited(), velocity[axis], SPRING_BACK_TIME, deltaTime);
            continue;
        }
        // The power makes the decay independent of the frame rate: two steps of half a second
        // leave the same fraction as one of a second.
        velocity[axis] *= std::pow(deceleration, deltaTime);
        if (std::abs(velocity[axis]) < REST_SPEED) velocity[axis] = 0;
        place[axis] += velocity[axis] * deltaTime;
        if (movement == Movement::Clamped && std::abs(limited() - place[axis]) > REST_DISTANCE) {
            place[axis] = limited();
            velocity[axis] = 0;
        }
    }
    content->SetAnchoredPosition(place);
}

}  // namespace kerfu
