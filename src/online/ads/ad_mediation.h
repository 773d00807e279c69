// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class AdMediation : public Component {
public:
    static void ShowMediationDebugger() {}
};

}  // namespace kerfu
