/*
 * Keeps one text overlay across scene loads and refreshes its text on each update, from getText if
 * that is set and otherwise from the run timings in BraskenGlobal.
 */
#include "core/debug/loading_debugger.h"

#include <fmt/core.h>

#include "core/brasken_global.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace kerfu {
namespace {

std::string DescribeRunLoading() {
    // A longest time of 0 means that no run has been timed.
    if (BraskenGlobal::betweenLong == 0) return "No run loaded yet";
    return fmt::format("Run loading: last {:.2f} s, longest {:.2f} s, shortest {:.2f} s",
                       BraskenGlobal::betweenLast, BraskenGlobal::betweenLong,
                       BraskenGlobal::betweenShort);
}

}  // namespace

KERFU_COMPONENT(LoadingDebugger);

void LoadingDebugger::Activate() {
    // Must come before the overlay is made or shown, because OnEnable switches the object off
    // while debugMode is false.
    debugMode = true;
    // The next line relies on OnCreate having set the instance by the time this returns.
    if (!instance) Instantiate(Templates::Require("Debug/LoadingDebugger"));
    instance->Object()->SetActive(true);
}

void LoadingDebugger::DeActivate() {
    debugMode = false;
    if (instance) instance->Object()->SetActive(false);
}

void LoadingDebugger::OnCreate() {
    instance = this;
    Scenes::KeepAcrossLoads(Object());
}

void LoadingDebugger::OnUpdate() {
    Object()->Require<Label>("Text")->SetText(getText ? getText() : DescribeRunLoading());
}

}  // namespace kerfu
