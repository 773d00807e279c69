/*
 * Hands out the shared DebugGraph, making an object to host it when there is none yet.
 */
#include "core/debug/scene_tools.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(GizmoDrawer);
KERFU_COMPONENT(DebugGraph);
KERFU_COMPONENT(InitializeGamingServices);

DebugGraph& DebugGraph::GetInstance() {
    return instance ? *instance : *SceneObject::Create("DebugGraph")->Add<DebugGraph>();
}

}  // namespace kerfu
