#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Button;

/// One screen of a scene, on a child of "HudManager". It wires its parts once in `ScreenAwake`, and
/// does the work of each visit in `OnEnable` and `OnDisable`.
class UIScreen : public Component {
public:
    /// Called by the screen manager, whether the screen is shown or not.
    void Init() { ScreenAwake(); }

    void Enter();
    void Exit() { Object()->SetActive(false); }
    void EnableInteraction(bool on);
    bool IsInteractionEnabled() const;

protected:
    virtual void ScreenAwake() {}

    Button* AssignButtonListener(SceneObject* root, std::string_view pathFromRoot,
                                 std::function<void()> listener);

    /// Whether Escape or a pad's back button is this screen's to act on: not in the frame it was
    /// entered, and not while a popup is open. Nothing else will see that press.
    bool BackPressed();

private:
    int64_t enterFrame = -1;
};

}  // namespace kerfu
