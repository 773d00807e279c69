/*
 * Wires the debug panel's buttons and toggles when it starts. A toggle is tied to an overlay class
 * through that class's static members, so the on or off state lives with the overlay and the panel
 * only mirrors it.
 */
#include "core/debug/debugger_screen.h"

#include <fmt/core.h>

#include "core/debug/loading_debugger.h"
#include "core/quality/quality_debugger.h"
#include "core/quality/quality_manager.h"
#include "core/remote/cloud_settings.h"
#include "core/util/marlok_string.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/ads_debugger.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace kerfu {

KERFU_COMPONENT(DebuggerScreen);

// Works for a class with a static debugMode, Activate() and DeActivate(); no common base is
// needed.
template <class Overlay>
void DebuggerScreen::BindOverlay(std::string_view togglePath) {
    auto* toggle = Object()->Require<Toggle>(togglePath);
    // Set before listening, so that showing the present state can't run the handler below.
    toggle->SetOn(Overlay::debugMode);  // The overlays outlive this panel's scene.
    Listen(toggle->onValueChanged, [this](bool on) {
        on ? Overlay::Activate() : Overlay::DeActivate();
        textField->SetText("");
    });
}

void DebuggerScreen::OnStart() {
    // The toggle handlers write to this label, so it is found before they are bound.
    textField = Object()->Require<Label>("ScrollView/Viewport/Content/Text");
    // Hides the panel and leaves the overlays' switches as they are.
    OnPress("Buttons/Home", [this] { Object()->SetActive(false); });
    OnPress("Buttons/InstallationId", MailInstallationToken);
    OnPress("Buttons/AdMediation", [this] {
        textField->SetText("");
        AdMediation::ShowMediationDebugger();
    });
    BindOverlay<LoadingDebugger>("Buttons/LoadingTimes");
    BindOverlay<QualityDebugger>("Buttons/FrameRate");
    BindOverlay<AdsDebugger>("Buttons/AdDebugger");
    // A second listener on the same toggle: BindOverlay shows or hides the overlay, and this one
    // has QualityManager process the frame rate to match.
    Listen(Object()->Require<Toggle>("Buttons/FrameRate")->onValueChanged,
           [](bool on) { QualityManager::instance->processFramerate = on; });
}

void DebuggerScreen::OnPress(std::string_view button, std::function<void()> action) {
    Listen(Object()->Require<Button>(button)->onClick, std::move(action));
}

// Opens a mailto address, which leaves the sending to the user. Both texts are escaped, as a space
// or an ampersand in them would break the link.
void DebuggerScreen::MailInstallationToken() {
    constexpr std::string_view LABEL = "Installation token";
    Device::Get().OpenAddress(fmt::format(
        "mailto:{}?subject={}&body={}", Settings::GetString("app.contactAddress"),
        MarlokString::EscapeForLink(LABEL),
        MarlokString::EscapeForLink(fmt::format("{}: {}", LABEL, CloudSettings::InstanceId()))));
}

}  // namespace kerfu
