#pragma once

#include <array>
#include <atomic>

#include "engine/scene/component.h"
#include "platform/share_sheet.h"

namespace kerfu {

/// The component on the one object that outlives every scene. It carries the app-wide services,
/// runs the routines of those that have no object of their own, and answers questions about the
/// device.
class Global : public Component {
public:
    using Waiter = std::shared_ptr<std::atomic<bool>>;

    static constexpr std::string_view PLATFORM = "android";

    static inline Handle<Global> instance;
    static inline Event<> lowMemory;
    /// Clears the interface's selection in frames without a touch.
    static inline bool autoDeselectWhenNotTouching = true;

    /// The folder of the game's own resources, without a closing "/".
    static const std::string& ResourceRoot();

    /// Calls back on the main thread, once, in the first frame after the waiter was released.
    static Waiter CreateWaiter(std::function<void()> callback, RoutineHandle* routine = nullptr);
    /// Safe from any thread.
    static void ReleaseWaiter(const Waiter& waiter) { *waiter = true; }

    /// Runs a routine that outlives the scene. It works before this object exists too, since the
    /// first translated text may already start a download.
    static RoutineHandle Run(Routine routine);
    /// Outlives the scene: guard a callback that uses anything of it.
    static RoutineHandle After(Wait waitFor, std::function<void()> callback);

    /// Routines that fade the `CanvasGroup` on `element` over unscaled time.
    static Routine FadeInElement(SceneObject* element, float time);
    static Routine FadeOutElement(SceneObject* element, float time);

    // Counted requests.
    static void DisableScreenDimmer();
    static void EnableScreenDimmer();
    static void EnableActivityIndicator();
    static void DisableActivityIndicator();

    /// Pixels: left, right, bottom, top.
    static std::array<float, 4> GetSafeMargins();
    static bool UsingAndroidTV();
    static int GetSDKInt();

    /// In megabytes.
    static int SystemMemorySize();
    static int LowMemoryThreshold();
    static bool LowMemoryDevice();

    /// Leaves for the home screen rather than ending the process.
    static void AndroidQuit();
    static ShareRequest Share() { return {}; }
    static void Share(Vec3 origin, std::string subject, std::string text,
                      std::string imageFilePath);
    /// Opens the store page with `extra` appended; nothing when there is no such page.
    static void GoToStore(std::string_view extra = "");
    static void RequestStoragePermissions();

    /// Further translation tables in the common folder, and in the game's.
    virtual std::vector<std::string> GetAdditionalCommonTranslationFiles() const { return {}; }
    virtual std::vector<std::string> GetAdditionalTranslationFiles() const { return {}; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// In megabytes; 0 for the default.
    virtual int OwnLowMemoryThreshold() const { return 0; }
    virtual std::string GetStoreURL() const { return ""; }
};

}  // namespace kerfu
