#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace kerfu {

/// The bridge scene's loading screen. It outlives the bridge (with `DontUnload`), covers the scene
/// that comes next while that one starts, and then fades out and goes. Its object needs a
/// `CanvasGroup`.
class LoadingOverlay : public Component {
public:
    static void Declare(Fields<LoadingOverlay>& type);

    /// Seconds of real time, so that a paused game does not hold the picture up.
    float holdSeconds = 0.2f;
    float fadeSeconds = 0.35f;

private:
    void OnCreate() override;
    Routine FadeOut();
};

}  // namespace kerfu
