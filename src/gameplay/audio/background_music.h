#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class SoundSource;

/// Fades its object's sound source out while other music plays, and back in afterwards unless
/// it yields for good.
class BackgroundMusic : public Component {
public:
    static void Declare(Fields<BackgroundMusic>& type);

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Handle<SoundSource>> yieldsTo;
    /// Once it has made way, it stays silent: a tune that leads into the run's own music.
    bool yieldsForGood = false;

private:
    Handle<SoundSource> source;
    float fullVolume = 1;
    bool hasYielded = false;
};

}  // namespace kerfu
