// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class FXManager : public Component {
public:
    enum class FXType { None = -1 };

    static inline Handle<FXManager> instance;
    void CreateFX(FXType, const Vec3&, const Quat&) {}
};

}  // namespace kerfu
