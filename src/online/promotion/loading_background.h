#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// The picture of a loading screen, on an object with an `Image`: the packaged one at first, and
/// then those of a remote list in shuffled order. Each showing fetches the picture for the next.
class LoadingBackground : public Component {
public:
    enum class State { NotSetUp, SettingUp, Ready, Disabled };

    /// Fetches the list, once in a process.
    static void Setup();
    static void LoadImage();
    static State CurrentState();

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace kerfu
