/*
 * Shows or hides a text overlay and rewrites it whenever QualityManager reports a new level or
 * sample. Activate and DeActivate set debugMode, which OnEnable consults for the overlay's
 * visibility.
 */
#include "core/quality/quality_debugger.h"

#include <fmt/core.h>

#include "core/quality/quality_manager.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace kerfu {

KERFU_COMPONENT(QualityDebugger);

void QualityDebugger::Activate() {
    // Set before the overlay is made, because OnEnable would hide it again otherwise.
    debugMode = true;
    if (!instance) Instantiate(Templates::Require("Debug/QualityDebugger"));
    // Relies on OnCreate having set instance during Instantiate.
    instance->Object()->SetActive(true);
}

void QualityDebugger::DeActivate() {
    debugMode = false;
    if (instance) instance->Object()->SetActive(false);
}

void QualityDebugger::OnCreate() {
    instance = this;
    Scenes::KeepAcrossLoads(Object());
}

void QualityDebugger::OnEnable() {
    ListenWhileEnabled(QualityManager::onRefresh, &QualityDebugger::Refresh);
    ListenWhileEnabled(QualityManager::onRefreshFPS, &QualityDebugger::Refresh);
    Refresh();
    Object()->SetActive(debugMode);
}

void QualityDebugger::Refresh() {
    const QualityManager* manager = QualityManager::instance;
    // Without a manager the text stays as it was.
    if (!manager) return;
    Object()->Require<Label>("Text")->SetText(fmt::format(
        "Graphics = {0}\nFPS = {1}", EnumName(manager->level), manager->GetLastFrameRate()));
}

}  // namespace kerfu
