#pragma once

#include "engine/scene/call.h"
#include "engine/scene/component.h"

namespace kerfu {

class Animator;
class Button;

/// A modal popup that reports one result. Its object is inactive while it is closed. An animator on
/// it gets the bool "Closed", and ends its closing animation by calling `DisableSelf`.
class PopupDialog : public Component {
public:
    using ResultCallback = std::function<void(int)>;

    static void Declare(Fields<PopupDialog>& type);
    static bool AnInstanceIsActive() { return numberOfActivePopups > 0; }

    /// The callback hears this opening's result once the popup has closed.
    void Show(ResultCallback onClosedCallback = {});
    /// Closes with `dismissIdx`, as Escape does.
    void Dismiss();
    /// Both are ignored while the popup is closing.
    void DismissWithResult(int chosen);
    void DisableSelf();

    static inline int numberOfActivePopups = 0;
    static inline Event<PopupDialog*> onPopupShow;
    /// With the result and the seconds it was open.
    static inline Event<PopupDialog*, int, float> onPopupDismiss;

    /// Calls to make, by result.
    std::vector<Calls> onResult;
    /// Where a pad starts.
    Handle<Button> firstSelected;
    /// Reports a chosen result at once, not after the closing animation.
    bool immediateResult = false;
    int dismissIdx = 0;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Moves the popup directly under its canvas, so that it is drawn above the screens.
    void MoveToFront();
    void ReparentToInitialTransform();

private:
    void Open() { Show(); }
    void BeginOpening();
    void BeginClosing(int chosen);
    Animator* ClosingAnimator() const;

    std::vector<ResultCallback> onClosed;
    Handle<SceneObject> initialParent;
    int result = 0;
    bool opening = false;
    bool closing = false;
    /// What this opening has to undo.
    bool counted = false;
    bool pushedNavigation = false;
    float openTime = 0;
    int64_t openFrame = -1;
};

}  // namespace kerfu
