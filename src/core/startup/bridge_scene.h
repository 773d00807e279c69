#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// The empty scene between any two others, in which what the last one used is let go.
class BridgeScene : public Component {
public:
    static constexpr int SCENE_INDEX = 3;

    static void LoadNext(int scene);

private:
    void OnStart() override;

    static inline int nextScene = 0;
};

}  // namespace kerfu
