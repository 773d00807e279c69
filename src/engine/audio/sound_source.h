#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace kerfu {

class Voice;

/// Plays one clip at a time. It keeps real time by itself, so the game sees the same with or
/// without a device. All fields but `clip` may be changed while it plays.
class SoundSource : public Component {
public:
    static void Declare(Fields<SoundSource>& type);
    SoundSource();
    ~SoundSource() override;

    /// Starts `clip` from its beginning. A source that is not active and enabled stays silent.
    void Play();
    void Stop();
    bool IsPlaying() const { return playingClip != nullptr; }
    /// Seconds into the clip.
    float Position() const { return position; }

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<SoundClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// The playing speed; 0 holds the sound where it is.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from its object: in full within `minDistance`, fading to nothing at `maxDistance`.
    bool spatial = false;
    float minDistance = 10;
    float maxDistance = 50;

private:
    friend class Audio;

    static void UpdateAll(float seconds, const SceneObject* listener);
    static void ReleaseVoices();

    void Advance(float seconds);
    void UpdateVoice(const SceneObject* listener);

    std::shared_ptr<SoundClip> playingClip;
    std::unique_ptr<Voice> voice;
    float position = 0;
    /// The frame in which it started had passed before it did.
    bool justStarted = false;
};

}  // namespace kerfu
