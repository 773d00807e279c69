// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class CameraController : public Component {};

}  // namespace kerfu
