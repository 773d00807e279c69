#pragma once

#include <memory>
#include <optional>

#include "engine/math/rect.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {

class Camera;
class RenderTarget;
class Texture;

/// Photo mode: frames the frozen run with a camera of its own, takes a square picture with the
/// game's overlay on it, and shares or discards that.
class ScreenshotScreen : public UIScreen {
public:
    static void Declare(Fields<ScreenshotScreen>& type);

    void TakeShot();
    void Discard();
    void OnShareClicked();
    void Back();

    /// Nothing when the system names no cache folder.
    std::optional<std::string> GetFilePath();
    /// The viewfinder, in pixels from the bottom left.
    Rect GetPreviewRect() const;

    static inline Handle<ScreenshotScreen> instance;
    /// Photo mode is open.
    static inline bool active = false;
    /// A picture has been taken, and waits to be shared or discarded.
    static inline bool shareState = false;
    static inline bool takingShot = false;

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void UpdateCameraRect();
    void SetButtonsReadyToShare(bool state);
    Routine Capture();
    /// Tells the player when it fails.
    bool Store(const Texture& picture);
    const std::string& GetFileDir();

    /// How fast the rig follows the doll, a second.
    float followRate = 1;
    Handle<SceneObject> screenshotSystemPrefab;

    Handle<SceneObject> target;
    Handle<SceneObject> screenshotSystemRoot;
    Handle<Camera> SSRenderCamera;
    Handle<Camera> UIRenderCamera;
    Handle<SceneObject> SSRenderCameraFlash;
    std::shared_ptr<RenderTarget> renderTarget;
    std::string externalCacheDir;
};

}  // namespace kerfu
