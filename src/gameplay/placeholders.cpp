// PLACEHOLDER
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

// Applies the component macro to both classes and defines no methods.
KERFU_COMPONENT(Driver);
KERFU_COMPONENT(PlayerController);

}  // namespace kerfu
