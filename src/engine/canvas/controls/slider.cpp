/*
 * Turns presses, drags and moves into calls of SetValue, the one place that limits a new value,
 * shows it and raises the event. ShowValue then writes the value into the anchors of the fill and
 * the handle.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float MOVES_PER_RANGE = 10;
// A held key moves one step more each time this many moves have repeated, up to
// MOST_STEPS_A_MOVE: a wide range is crossed in a couple of seconds, and a tap still moves one.
constexpr int REPEATS_PER_EXTRA_STEP = 5;
constexpr int MOST_STEPS_A_MOVE = 5;

}  // namespace

KERFU_COMPONENT(Slider);

void Slider::Declare(Fields<Slider>& type) {
    type.Extends<Control>()
        .Field("value", &Slider::value)
        .Field("min", &Slider::min)
        .Field("max", &Slider::max)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("vertical", &Slider::vertical)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Method("SetValue", &Slider::SetValue);
}

// SetValue shows only changes, so the value the slider starts with has to be shown here.
void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::SetValue(float newValue) {
    if (wholeNumbers) newValue = static_cast<float>(RoundToInt(newValue));
    newValue = std::max(min, std::min(newValue, max));
    // The new value is stored before the event is raised, so listeners that call Value() already
    // get it. Setting the same value again raises nothing.
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged.Raise(newValue);
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(min, max, value);
    const auto span = [&](UIRect* rect, float from) {
        if (!rect) return;
        Vec2 low = rect->AnchorMin();
        Vec2 high = rect->AnchorMax();
        // `vertical` serves as the axis index: false is x, true is y. At 3 in a range of 0 to 10
        // the fill spans 0 to 0.3, and both handle anchors sit at 0.3.
        low[vertical] = from;
        high[vertical] = fraction;
        rect->SetAnchors(low, high);
    };
    span(fill, 0);
    span(handle, fraction);
}

void Slider::OnPointerDown(PointerRecord& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(PointerRecord& pointer) {
    if (!Accepts(pointer)) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same area.
    const SceneObject* track = handle ? handle->Object()->Parent() : Object();
    const Rect area = UIRect::AreaOf(track);
    if (const auto point = FindCanvas()->ScreenToLocal(*track, pointer.position)) {
        SetValue(Lerp(min, max,
                      InverseLerp(area.Min()[vertical], area.Max()[vertical], (*point)[vertical])));
    }
}

void Slider::OnMove(MoveEvent& event) {
    const float along = event.direction[vertical];
    // Moves across the slider go on to Control; moves along it don't, even at the end of the
    // range.
    if (along == 0 || !IsInteractable()) return Control::OnMove(event);
    const int steps = std::min(1 + event.repeats / REPEATS_PER_EXTRA_STEP, MOST_STEPS_A_MOVE);
    const float step = wholeNumbers ? 1 : (max - min) / MOVES_PER_RANGE;
    SetValue(value + along * step * static_cast<float>(steps));
}

}  // namespace kerfu
