#pragma once

#include "gameplay/audio/audio_manager.h"

namespace kerfu {

/// Plays a sound when the button on its object is clicked. For buttons whose handler plays none.
class ButtonSound : public Component {
public:
    static void Declare(Fields<ButtonSound>& type);

    SoundType sound = SoundType::UI_Click;

private:
    void OnCreate() override;
};

}  // namespace kerfu
