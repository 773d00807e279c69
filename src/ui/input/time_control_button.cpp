/*
 * Turns presses on a button into static events for slow or fast time, chosen by its direction, and
 * remembers whether it is down.
 */
#include "ui/input/time_control_button.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(TimeControlButton);

void TimeControlButton::Declare(Fields<TimeControlButton>& type) {
    type.Field("direction", &TimeControlButton::direction);
}

void TimeControlButton::SetDown(bool down) {
    buttonDown = down;
    if (direction == Direction::Slow) {
        (down ? onSlowButtonDown : onSlowButtonUp).Raise();
    } else {
        (down ? onFastButtonDown : onFastButtonUp).Raise();
    }
}

void TimeControlButton::OnDisable() {
    // Listeners would otherwise miss the end of a press when the button is disabled while held.
    if (buttonDown) SetDown(false);
}

}  // namespace kerfu
