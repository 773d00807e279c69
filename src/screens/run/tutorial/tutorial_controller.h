// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class TutorialController : public Component {
public:
    static inline bool bDoingTutorial = false;
};

}  // namespace kerfu
