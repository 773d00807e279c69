/*
 * Builds Android objects out of small tables that map a member's name to a function. An object's
 * responder looks the name up and calls what it finds, either a fixed answer or one of the
 * functions that act on the desktop. Fields and methods share a table, as a field read is a call
 * without arguments. The type in a table must be the one the caller asks for, because the result
 * is taken out with `std::get`. An unlisted class gives an empty object, so that only the use of a
 * member throws.
 */
#include "platform/desktop/desktop_bridge.h"

#include <map>

#include <fmt/core.h>

#include "engine/base/storage.h"
#include "engine/input/devices.h"
#include "engine/window/window.h"
#include "platform/desktop/toast_overlay.h"

namespace kerfu {
namespace {

constexpr int SDK_LEVEL = 33;
constexpr int UI_MODE_TYPE_NORMAL = 1;
constexpr int UI_MODE_TYPE_TELEVISION = 4;
constexpr int PERMISSION_GRANTED = 0;
constexpr int LONG_PRESS_FEEDBACK = 0;
constexpr float SHORT_TOAST_SECONDS = 2;
constexpr float LONG_TOAST_SECONDS = 3.5f;

using Member = std::function<BridgeValue(const BridgeArguments&)>;

// The table keeps views of the names, not copies. They must outlive the object, as string literals
// do.
BridgeHandle ObjectWith(std::map<std::string_view, Member> members) {
    return std::make_shared<BridgeObject>(
        [members = std::move(members)](std::string_view name, const BridgeArguments& arguments) {
            const auto member = members.find(name);
            if (member == members.end()) {
                throw std::logic_error(fmt::format("\"{}\" has no desktop form", name));
            }
            return member->second(arguments);
        });
}

// Each call returns a copy of the value. For a handle this means the same object every time.
Member Answer(BridgeValue value) {
    return [value = std::move(value)](const BridgeArguments&) { return value; };
}

BridgeValue Rumble(const BridgeArguments& arguments) {
    if (std::get<int>(arguments.at(0)) == LONG_PRESS_FEEDBACK) {
        Devices::Rumble(0.7f, 0.2f);
    } else {
        Devices::Rumble(0.3f, 0.04f);
    }
    return true;
}

// The first argument, Android's context, isn't used. Nothing appears until "show" is called on the
// returned object. A length of 1 gives 3.5 seconds, 0 gives 2.
BridgeValue MakeToast(const BridgeArguments& arguments) {
    const auto show = [text = std::get<std::string>(arguments.at(1)),
                       isLong = std::get<int>(arguments.at(2)) != 0](const BridgeArguments&) {
        ToastOverlay::Show(text, isLong ? LONG_TOAST_SECONDS : SHORT_TOAST_SECONDS);
        return BridgeValue();
    };
    return ObjectWith({{"show", show}});
}

// Runs the task on the calling thread before it returns, without a queue, so the caller finds the
// work already done.
BridgeValue RunAtOnce(const BridgeArguments& arguments) {
    std::get<BridgeHandle>(arguments.at(0))->Call("run");
    return {};
}

// Only an intent for the home screen has an effect, and others are ignored. The intent must answer
// "hasCategory", as those from NewIntent do.
BridgeValue StartActivity(const BridgeArguments& arguments) {
    const auto& intent = std::get<BridgeHandle>(arguments.at(0));
    if (intent->Call<bool>("hasCategory", {"android.intent.category.HOME"})) Window::Minimize();
    return {};
}

// The two category members share one value, which lives as long as either of them. It holds the
// last category added and is empty before that, so "hasCategory" is then false for any name.
BridgeHandle NewIntent() {
    const auto category = std::make_shared<BridgeValue>();
    return ObjectWith(
        {{"setPackage", Answer({})},
         {"addCategory",
          [category](const BridgeArguments& given) { return *category = given.at(0); }},
         {"hasCategory",
          [category](const BridgeArguments& given) { return *category == given.at(0); }}});
}

/// A folder as the activity gives it, read from the storage's settings at each call: the activity
/// is asked for once, and a process may move to another profile after.
Member FolderAnswer(std::string_view pathMember, const std::filesystem::path& folder) {
    // Holds a reference to the folder, which must therefore outlive the returned member.
    return [pathMember, &folder](const BridgeArguments&) -> BridgeValue {
        return ObjectWith({{pathMember, Answer(folder.string())}});
    };
}

}  // namespace

BridgeHandle DesktopBridge::Class(std::string_view name) {
    if (name == "android.widget.Toast") return ObjectWith({{"makeText", MakeToast}});
    if (name == "android.os.Build$VERSION") return ObjectWith({{"SDK_INT", Answer(SDK_LEVEL)}});
    if (name == "android.content.Context")
        return ObjectWith({{"UI_MODE_SERVICE", Answer("uimode")}});
    if (name == "android.content.res.Configuration") {
        return ObjectWith({{"UI_MODE_TYPE_TELEVISION", Answer(UI_MODE_TYPE_TELEVISION)}});
    }
    return ObjectWith({});
}

BridgeHandle DesktopBridge::Construct(std::string_view className, const BridgeArguments&) {
    if (className == "android.content.Intent") return NewIntent();
    if (className == "android.os.Binder") return ObjectWith({{"transact", Answer(false)}});
    return ObjectWith({});
}

// The interface's name makes no difference: every call on the object goes to `responder`. A task
// given to "runOnUiThread" gets its "run" this way.
BridgeHandle DesktopBridge::Implement(std::string_view, BridgeObject::Responder responder) {
    return std::make_shared<BridgeObject>(std::move(responder));
}

BridgeHandle DesktopBridge::CurrentActivity() {
    // The mode is normal, which differs from the television value that Class gives, so a
    // comparison of the two says this is no television.
    const auto uiMode = ObjectWith({{"getCurrentModeType", Answer(UI_MODE_TYPE_NORMAL)}});
    // An empty list here and the false from "bindService" both tell the game that there is no
    // service to connect to.
    const auto noServices = ObjectWith({{"isEmpty", Answer(true)}});
    return ObjectWith({
        {"getFilesDir", FolderAnswer("getAbsolutePath", Storage::dataFolder)},
        {"getExternalCacheDir", FolderAnswer("getPath", Storage::cacheFolder)},
        {"getSystemService", Answer(uiMode)},
        {"getCurrentFocus", Answer(ObjectWith({{"performHapticFeedback", Rumble}}))},
        {"getPackageManager", Answer(ObjectWith({{"queryIntentServices", Answer(noServices)}}))},
        {"bindService", Answer(false)},
        {"checkSelfPermission", Answer(PERMISSION_GRANTED)},
        {"runOnUiThread", RunAtOnce},
        {"startActivity", StartActivity},
    });
}

}  // namespace kerfu
