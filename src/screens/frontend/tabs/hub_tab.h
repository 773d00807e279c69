#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

/// One of the hub's five panels. Escape leads back from it, unless the hub is busy.
class HubTab : public UIScreen {
protected:
    void OnUpdate() override;
};

}  // namespace kerfu
