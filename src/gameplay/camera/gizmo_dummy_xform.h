#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Marks a vantage point of the action camera, below a section's "ActionCameraPoints".
class GizmoDummyXForm : public Component {
public:
    /// Its latest score; lower is better.
    float selectionWeighting = 0;
};

}  // namespace kerfu
