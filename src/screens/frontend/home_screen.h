// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class HomeScreen : public Component {
public:
    static inline Handle<HomeScreen> instance;
    int screenIndex = 0;
};

}  // namespace kerfu
