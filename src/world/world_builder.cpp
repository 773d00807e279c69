// PLACEHOLDER
#include "world/world_builder.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(WorldBuilder);

}  // namespace kerfu
