/*
 * Registers its object with Scenes::KeepAcrossLoads when the component starts.
 */
#include "core/startup/dont_unload.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {

KERFU_COMPONENT(DontUnload);

void DontUnload::OnStart() {
    Scenes::KeepAcrossLoads(Object());
}

}  // namespace kerfu
