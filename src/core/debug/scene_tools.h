#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Marks an object whose box collider a scene editor should show. It does nothing in the game.
class GizmoDrawer : public Component {};

/// A host for debug drawings. It has none.
class DebugGraph : public Component {
public:
    static DebugGraph& GetInstance();

private:
    void OnCreate() override { instance = this; }

    static inline Handle<DebugGraph> instance;
};

/// Where gaming services that need starting would be started. None does.
class InitializeGamingServices : public Component {};

}  // namespace kerfu
