#pragma once

#include "gameplay/audio/audio_manager.h"

namespace kerfu {

/// The sources that sound effects play on, taken in turn. A new sound cuts off the one whose turn
/// has come again, unless that one is important: then the new one is dropped.
class AudioSourcePool : public Component {
public:
    static void Declare(Fields<AudioSourcePool>& type);

    /// Heard from `place` when there is one; with `attach` it follows `place` while that lives.
    void Play(std::shared_ptr<SoundClip> clip, const SoundEffect& effect, SceneObject* place,
              bool attach);

    void OnCreate() override;
    void OnLateUpdate() override;

    static inline Handle<AudioSourcePool> instance;

    int numSources = 16;

private:
    struct AudioSourcePoolObject {
        void Refresh() const;

        Handle<SoundSource> source;
        /// Followed rather than made its parent, which would take the source along when it goes.
        Handle<SceneObject> followed;
        bool timeScale = true;
        float pitch = 1;
        bool important = false;
    };

    std::vector<AudioSourcePoolObject> sources;
    size_t nextIndex = 0;
};

}  // namespace kerfu
