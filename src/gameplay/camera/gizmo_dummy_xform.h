// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class GizmoDummyXForm : public Component {};

}  // namespace kerfu
