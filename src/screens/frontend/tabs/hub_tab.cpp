/*
 * Passes a back press to the hub, but only while it accepts interaction.
 */
#include "screens/frontend/tabs/hub_tab.h"

#include "screens/frontend/home_screen.h"

namespace kerfu {

void HubTab::OnUpdate() {
    HomeScreen& hub = *HomeScreen::instance;
    if (hub.IsInteractionEnabled() && BackPressed()) hub.Back();
}

}  // namespace kerfu
