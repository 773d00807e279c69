#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// The title.
class SplashScreen : public UIScreen {
public:
    static void Declare(Fields<SplashScreen>& type);

private:
    void ScreenAwake() override;
    void OnUpdate() override;
    void OnDisable() override;
    void StartPressed();
    void ShowUpdateLock();

    static inline bool isFirstLoad = true;

    /// Covers the title of a version that may no longer be played.
    Handle<SceneObject> updateLock;
};

}  // namespace kerfu
