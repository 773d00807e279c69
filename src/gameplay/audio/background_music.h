#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class SoundSource;

/// Fades its object's sound source out while other music plays, and back in afterwards.
class BackgroundMusic : public Component {
public:
    static void Declare(Fields<BackgroundMusic>& type);

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Handle<SoundSource>> yieldsTo;

private:
    Handle<SoundSource> source;
    float fullVolume = 1;
};

}  // namespace kerfu
