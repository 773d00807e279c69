/*
 * Keeps one toast at a time in a static handle, and gives each a timer on real time that removes
 * it.
 */
#include "platform/desktop/toast_overlay.h"

#include "engine/canvas/label.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace kerfu {

void ToastOverlay::Show(const std::string& text, float seconds) {
    static Handle<SceneObject> showing;
    if (showing) showing->Destroy();
    showing = Instantiate(Templates::Require("Desktop/Toast"));
    Scenes::KeepAcrossLoads(showing);
    auto* label = showing->GetInChildren<Label>();
    label->SetText(text);
    // Captures this toast's own handle, not `showing`, which may by then hold a newer toast.
    label->After(RealSeconds(seconds), [toast = showing] { toast->Destroy(); });
}

}  // namespace kerfu
