// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class TutorialController : public Component {
public:
    static inline Handle<TutorialController> instance;
    static inline bool bDoingTutorial = false;
    static inline bool bPendingTutorial = false;
    static void LoadTutorialReplay() {}
    static void ApplyTutorialReplay() {}
    void EndTutorial(bool) {}
};

}  // namespace kerfu
