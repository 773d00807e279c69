#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// An overlay that shows loading times.
class LoadingDebugger : public Component {
public:
    /// Makes the overlay when no scene has brought one.
    static void Activate();
    static void DeActivate();

    static inline Handle<LoadingDebugger> instance;
    static inline bool debugMode = false;
    /// Without one, the overlay shows how long runs took to come.
    static inline std::function<std::string()> getText;

private:
    void OnCreate() override;
    void OnEnable() override { Object()->SetActive(debugMode); }
    void OnUpdate() override;
};

}  // namespace kerfu
