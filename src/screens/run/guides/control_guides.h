#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Walks a new player through steering right, steering left and tucking, each until they do it.
/// While a page or a dialog is open over the run, the guide waits out of sight.
class ControlGuides : public Component {
public:
    /// The preference that counts completed guides.
    static constexpr std::string_view SHOW_COUNT_KEY = "CONTROLGUIDE_SHOW_COUNT";

private:
    void OnEnable() override { StartRoutine(ShowGuides()); }
    void OnLateUpdate() override;
    Routine ShowGuides();
    /// Holds the animator's parameter until `done`.
    Routine Teach(std::string step, const bool* done);

    bool hasRunInActiveSession = false;
};

}  // namespace kerfu
