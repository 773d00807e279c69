#pragma once

#include <memory>

#include "engine/math/vector.h"

namespace kerfu {

class SoundClip;
class SoundStream;

/// One playing of a clip on the open device. It falls silent when destroyed.
class Voice {
public:
    struct Settings {
        float volume, pitch;
        bool loop;
        /// In the listener's space; zero for a sound without a place.
        Vec3 position;
        float minDistance, maxDistance;
    };

    /// Starts `seconds` into the clip, with the first `Apply`; `loop` as its first settings say.
    Voice(std::shared_ptr<SoundClip> clip, float seconds, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const Settings& settings);
    /// Whether the device has played all it was given, or never had a source for it.
    bool Finished() const;

private:
    std::shared_ptr<SoundClip> clip;
    std::unique_ptr<SoundStream> stream;
    /// 0 when the device had none to spare.
    unsigned source = 0;
};

}  // namespace kerfu
