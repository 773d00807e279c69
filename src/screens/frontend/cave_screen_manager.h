// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class CaveScreenManager : public Component {
public:
    static inline Handle<CaveScreenManager> instance;
};

}  // namespace kerfu
