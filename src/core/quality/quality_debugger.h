#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// An overlay that shows the graphics level and the measured frame rate.
class QualityDebugger : public Component {
public:
    /// Makes the overlay when no scene has brought one.
    static void Activate();
    static void DeActivate();

    static inline Handle<QualityDebugger> instance;
    static inline bool debugMode = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();
};

}  // namespace kerfu
