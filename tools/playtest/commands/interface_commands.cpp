/*
 * Lets a script click, drag, press keys and list what the canvas shows. The commands turn their
 * words into points, paths or keys and leave the input itself to the shared gestures. Click also
 * serves other code: it waits for its target, and tells by a Failure why none could be clicked.
 */
#include <fmt/core.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/label.h"
#include "engine/input/devices.h"
#include "engine/window/screen.h"
#include "playtest/command.h"
#include "playtest/gestures.h"

namespace kerfu::playtest {
namespace {

/// Seconds that a click waits for its target to spring in, as a player would.
constexpr float APPEARANCE_TIME = 1;

// Scripts count y downwards from the top, the screen upwards from the bottom: at a height of 1080,
// y = 100 becomes 980.
Vec2 FromTopLeft(float x, float y) {
    return {x, Screen::Size().y - y};
}

const Command CLICK("click", [](Session& session, const Arguments& arguments) {
    Click(session, arguments.Rest(0));
});

// Takes five numbers: the start's x and y, the end's x and y, and the duration. A missing one
// throws before the drag begins.
const Command DRAG("drag", [](Session& session, const Arguments& arguments) {
    Drag(session, FromTopLeft(arguments.Number(0), arguments.Number(1)),
         FromTopLeft(arguments.Number(2), arguments.Number(3)), arguments.Number(4));
});

const Command KEY("key", [](Session& session, const Arguments& arguments) {
    // All the words together are the name, so a key's name may contain spaces.
    const Key key = Devices::KeyNamed(arguments.Rest(0));
    if (key == Key::None) throw Failure(fmt::format("there is no key \"{}\"", arguments.Rest(0)));
    PressKey(session, key);
});

const Command UI("ui", [](Session&, const Arguments&) {
    Json report = {
        {"buttons", Json::array()}, {"texts", Json::array()}, {"overflowing", Json::array()}};
    for (const Control* control : PressableControls()) {
        report["buttons"].push_back(control->Object()->Path());
    }
    for (Label* label : VisibleLabels()) {
        report["texts"].push_back(label->Text());
        // A label that does not fit appears twice in the report: its text among the texts, and its
        // path here.
        if (!label->Fits()) report["overflowing"].push_back(label->Object()->Path());
    }
    Print(report);
});

/// Where the arrow keys and Return act: the path of the selected control, or "".
const StateFields SELECTION([](Json& state) {
    // Without an event system or a selection the field is still written, as an empty text.
    const EventSystem* system = EventSystem::Current();
    const SceneObject* selected = system ? system->Selected() : nullptr;
    state["selected"] = selected ? selected->Path() : "";
});

}  // namespace

void Click(Session& session, const std::string& path) {
    if (!session.WaitUntil([&] { return FindClickable(path) != nullptr; }, APPEARANCE_TIME)) {
        // The wait ran out, for one of two reasons: nothing is shown at the path, or something is
        // shown there but cannot be clicked. For the second, the message names what a hit test at
        // the centre of the first shown object meets.
        const std::vector<SceneObject*> shown = ShownAtPath(path);
        if (shown.empty()) throw Failure(fmt::format("\"{}\" is not shown", path));
        throw Failure(fmt::format("\"{}\" is covered by \"{}\"", path,
                                  Canvas::HitTest(ScreenCenter(*shown.front()))->Path()));
    }
    // Looked up again after the wait, so the tap goes to where the target is now.
    Tap(session, ScreenCenter(*FindClickable(path)));
}

}  // namespace kerfu::playtest
