/*
 * Follows a fixed sequence of directions, where a step counts when its direction is let go, not
 * when it is pressed. That is what tells the two UPs in a row apart. `step` and `holdingExpected`
 * carry the progress from one Listen call to the next.
 */
#include "ui/input/secret_code_listener.h"

#include "ui/input/gamepad.h"

namespace kerfu {
namespace {

using Direction = GamepadButton;

constexpr std::array SEQUENCE = {Direction::LEFT, Direction::DOWN, Direction::RIGHT,
                                 Direction::UP,   Direction::UP,   Direction::RIGHT,
                                 Direction::DOWN, Direction::LEFT};
constexpr std::array DIRECTIONS = {Direction::UP, Direction::DOWN, Direction::LEFT,
                                   Direction::RIGHT};
constexpr float DELIBERATE_LEAN = 0.5f;

bool IsHeld(Direction direction) {
    const bool vertical = direction == Direction::UP || direction == Direction::DOWN;
    const float sign = direction == Direction::UP || direction == Direction::RIGHT ? 1 : -1;
    const float stick =
        Gamepad::GetAxis(vertical ? GamepadAxis::L_JOYSTICK_Y : GamepadAxis::L_JOYSTICK_X);
    const float pad = Gamepad::GetAxis(vertical ? GamepadAxis::D_PAD_Y : GamepadAxis::D_PAD_X);
    // The sign turns left and down into positive values, so one threshold serves all four
    // directions, on the stick or the pad.
    return std::max(sign * stick, sign * pad) > DELIBERATE_LEAN;
}

}  // namespace

bool SecretCodeListener::Listen() {
    const bool wasHolding = std::exchange(holdingExpected, IsHeld(SEQUENCE[step]));
    // Other directions are ignored while the expected one is held.
    if (holdingExpected) return false;
    if (wasHolding) {
        // Releasing the eighth direction takes `step` from 7 back to 0, which both reports success
        // and readies the next round.
        step = (step + 1) % SEQUENCE.size();
        return step == 0;
    }
    // A wrong direction starts the sequence over. If it is LEFT and still held at the next call,
    // it already counts as the first step.
    if (std::ranges::any_of(DIRECTIONS, IsHeld)) step = 0;
    return false;
}

}  // namespace kerfu
