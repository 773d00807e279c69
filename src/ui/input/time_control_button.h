#pragma once

#include "engine/canvas/events/handlers.h"

namespace kerfu {

/// Asks for slow or fast time for as long as it is held.
class TimeControlButton : public Component, public PressHandler {
public:
    enum class Direction { Slow, Fast };

    static void Declare(Fields<TimeControlButton>& type);

    void OnPointerDown(PointerRecord&) override { SetDown(true); }
    void OnPointerUp(PointerRecord&) override { SetDown(false); }
    void OnDisable() override;

    static inline Event<> onSlowButtonDown;
    static inline Event<> onSlowButtonUp;
    static inline Event<> onFastButtonDown;
    static inline Event<> onFastButtonUp;

    Direction direction = Direction::Slow;

private:
    void SetDown(bool down);

    bool buttonDown = false;
};

}  // namespace kerfu
