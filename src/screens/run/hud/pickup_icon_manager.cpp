// PLACEHOLDER
#include "screens/run/hud/pickup_icon_manager.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(PickupIconManager);

}  // namespace kerfu
