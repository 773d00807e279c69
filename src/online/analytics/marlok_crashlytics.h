// PLACEHOLDER
#pragma once

#include "engine/scene/routine.h"

namespace kerfu {

class MarlokCrashlytics {
public:
    static Routine InitSystem() { co_await NextFrame(); }
};

}  // namespace kerfu
