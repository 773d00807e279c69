#pragma once

#include <vector>

#include "engine/input/input.h"

namespace kerfu {

class UIRect;

/// The fingers that are down, and the mouse while its button is; not the keys that steer.
std::vector<Touch> HeldPointers();

/// Follows one pointer's drag within an area, and lets its speed die away after.
class DragSpeed {
public:
    enum class State { Free, Outside, Pinched };

    /// Once a frame. Without `lerpSpeed` the speed ends with the drag.
    State Update(const UIRect& area, std::optional<float> lerpSpeed);

    /// Tenths of the pixels that the pointer moved in a frame.
    Vec2 speed;

private:
    int holdTimer = 0;
    size_t lastTouch = 0;
};

}  // namespace kerfu
