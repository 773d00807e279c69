#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Label;

/// The developer's panel in the settings screen: switches for the overlays, the ad SDK's own
/// debugger, and a mail with the installation's token.
class DebuggerScreen : public Component {
    void OnStart() override;

    void OnPress(std::string_view button, std::function<void()> action);
    template <class Overlay>
    void BindOverlay(std::string_view togglePath);
    static void MailInstallationToken();

    Handle<Label> textField;
};

}  // namespace kerfu
