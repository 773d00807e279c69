// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class WorldBuilder : public Component {
public:
    static Routine PreloadAsync(bool) { co_return; }
    void StartBuild(SceneObject*) {}
    void CleanUpScene() {}
    static inline int rngSeed = -1;
    static inline std::string axiom = "Level";
};

}  // namespace kerfu
