#pragma once

#include <string>
#include <vector>

#include "gameplay/audio/audio_manager.h"

namespace kerfu {

/// The tutorial's lesson: a recorded run, and when to show what over it.
struct TutorialData {
    /// Times are seconds of the run.
    struct TutorialDataItem {
        static void Declare(Fields<TutorialDataItem>& type);

        float activationTime = 0;
        float deactivationTime = 0;
        /// A child of the tutorial screen's "TutorialObjects".
        std::string gameobject;
        float slowTimeDuration = 0;
        SoundType soundToPlay = SoundType::None;
    };

    static void Declare(Fields<TutorialData>& type);
    /// Loaded on first use.
    static const TutorialData& Instance();

    std::vector<TutorialDataItem> items;
    std::string replayFilename;
};

}  // namespace kerfu
