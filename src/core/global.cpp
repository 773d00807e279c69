/*
 * Provides app-wide services through static functions backed by one persistent component. OnCreate
 * publishes that component as instance, and each frame OnUpdate gives the remote settings and the
 * ads their chance to refresh. Routines go through Run, which After and CreateWaiter build on.
 * Keep-awake and busy requests are counted in file-level variables, so they work without the
 * component.
 */
#include "core/global.h"

#include "core/android/activity.h"
#include "core/remote/cloud_settings.h"
#include "core/util/marlok_string.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/window/screen.h"
#include "online/ads/ad_configuration.h"
#include "online/analytics/analytics.h"
#include "platform/device.h"

namespace kerfu {
namespace {

constexpr int DEFAULT_LOW_MEMORY_THRESHOLD = 2048;
constexpr int PERMISSION_GRANTED = 0;

int dimmerCounter = 0;
int activityIndicatorCounter = 0;

// The handle is tested after each wait because the element may be destroyed while the routine
// sleeps. A time of 0 or less skips the division and finishes after one frame; a time of 2 with
// frames of 0.5 seconds takes four.
Routine FadeElement(Handle<CanvasGroup> group, float from, float to, float time) {
    group->alpha = from;
    for (float progress = 0; progress < 1;) {
        progress = time > 0 ? Clamp01(progress + Time::UnscaledDelta() / time) : 1;
        co_await NextFrame();
        if (!group) co_return;
        group->alpha = Lerp(from, to, progress);
    }
}

}  // namespace

KERFU_COMPONENT(Global);

void Global::OnCreate() {
    instance = this;
    Scenes::KeepAcrossLoads(Object());
    Listen(Application::onLowMemory, [] { lowMemory.Raise(); });
}

void Global::OnUpdate() {
    CloudSettings::Refresh();
    AdConfiguration::Refresh();
    if (EventSystem* events = EventSystem::Current();
        events && autoDeselectWhenNotTouching && Input::Touches().empty()) {
        events->SetSelected(nullptr);
    }
}

void Global::OnApplicationPause(bool paused) {
    // Android may end a paused app without further notice, so waiting events go out now.
    if (paused) Analytics::Flush();
}

void Global::OnApplicationQuit() {
    Analytics::Flush();
}

const std::string& Global::ResourceRoot() {
    static std::string root;
    // An empty result is not final: the file is read again on the next call.
    if (root.empty())
        root = MarlokString::Trim(Resources::ReadText("ResourceRoot.txt").value_or(""));
    return root;
}

Global::Waiter Global::CreateWaiter(std::function<void()> callback, RoutineHandle* routine) {
    // Shared by the caller and the polling routine, so the flag lives until both have let go;
    // atomic because the release may come from another thread.
    auto waiter = std::make_shared<std::atomic<bool>>(false);
    const RoutineHandle started =
        After(Until([waiter] { return waiter->load(); }), std::move(callback));
    if (routine) *routine = started;
    return waiter;
}

RoutineHandle Global::After(Wait waitFor, std::function<void()> callback) {
    return Run(CallAfter(std::move(waitFor), std::move(callback)));
}

RoutineHandle Global::Run(Routine routine) {
    return instance ? instance->StartRoutine(std::move(routine))
                    : Routines::Start(std::move(routine));
}

Routine Global::FadeInElement(SceneObject* element, float time) {
    return FadeElement(element->Require<CanvasGroup>(), 0, 1, time);
}

Routine Global::FadeOutElement(SceneObject* element, float time) {
    return FadeElement(element->Require<CanvasGroup>(), 1, 0, time);
}

void Global::DisableScreenDimmer() {
    ++dimmerCounter;
    Device::Get().SetKeepAwake(true);
}

void Global::EnableScreenDimmer() {
    // The floor at 0 keeps a surplus call from cancelling a later DisableScreenDimmer. After two
    // disables, the first enable leaves 1 and the screen stays awake.
    dimmerCounter = std::max(dimmerCounter - 1, 0);
    if (dimmerCounter == 0) Device::Get().SetKeepAwake(false);
}

void Global::EnableActivityIndicator() {
    // Tests the count before the increment, so only the first of several overlapping requests
    // reaches the device.
    if (activityIndicatorCounter++ == 0) Device::Get().SetBusy(true);
}

void Global::DisableActivityIndicator() {
    activityIndicatorCounter = std::max(activityIndicatorCounter - 1, 0);
    if (activityIndicatorCounter == 0) Device::Get().SetBusy(false);
}

std::array<float, 4> Global::GetSafeMargins() {
    const Rect area = Screen::SafeArea();
    const Vec2 beyond = Screen::Size() - area.Max();
    // On a 1080 by 2400 screen, a safe area from (0, 60) to (1080, 2300) gives 0, 0, 60, 100.
    return {area.x, beyond.x, area.y, beyond.y};
}

bool Global::UsingAndroidTV() {
    // The lambda runs on the first call only; later calls skip the bridge.
    static const bool IS_TELEVISION = [] {
        AndroidBridge& bridge = AndroidBridge::Get();
        const auto service =
            bridge.Class("android.content.Context")->Field<std::string>("UI_MODE_SERVICE");
        const auto manager =
            android::app::Activity::Current().jo->Call<BridgeHandle>("getSystemService", {service});
        return manager->Call<int>("getCurrentModeType") ==
               bridge.Class("android.content.res.Configuration")
                   ->Field<int>("UI_MODE_TYPE_TELEVISION");
    }();
    return IS_TELEVISION;
}

int Global::GetSDKInt() {
    static const int LEVEL =
        AndroidBridge::Get().Class("android.os.Build$VERSION")->Field<int>("SDK_INT");
    return LEVEL;
}

int Global::SystemMemorySize() {
    return Device::Get().MemorySize();
}

int Global::LowMemoryThreshold() {
    const int own = instance ? instance->OwnLowMemoryThreshold() : 0;
    return own > 0 ? own : DEFAULT_LOW_MEMORY_THRESHOLD;
}

bool Global::LowMemoryDevice() {
    const int size = SystemMemorySize();
    // A size of 0 or less never counts as low. With the default threshold, 2048 does and 2049 does
    // not.
    return size > 0 && size <= LowMemoryThreshold();
}

void Global::AndroidQuit() {
    android::app::Activity::Current().ExitToHome();
}

void Global::Share(Vec3 /*origin*/, std::string subject, std::string text,
                   std::string imageFilePath) {
    ShareSheet::Get().Open({std::move(subject), std::move(text), std::move(imageFilePath)});
}

void Global::GoToStore(std::string_view extra) {
    // Needs the component to exist, since the address comes from its virtual GetStoreURL.
    std::string address = instance->GetStoreURL();
    if (!address.empty()) Device::Get().OpenAddress(address.append(extra));
}

void Global::RequestStoragePermissions() {
    const BridgeHandle& activity = android::app::Activity::Current().jo;
    for (const char* permission : {"android.permission.READ_EXTERNAL_STORAGE",
                                   "android.permission.WRITE_EXTERNAL_STORAGE"}) {
        // Skips what is already granted, and does not wait for the answer to a request.
        if (activity->Call<int>("checkSelfPermission", {permission}) != PERMISSION_GRANTED) {
            activity->Call("requestPermissions", {permission});
        }
    }
}

}  // namespace kerfu
