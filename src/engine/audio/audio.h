#pragma once

#include "engine/base/bytes.h"

namespace kerfu {

/// The sound output. Until it is opened, or when there is no device, sources keep their time just
/// the same and nothing is heard. It can be opened once in a process.
class Audio {
public:
    /// Plays through the default device, if there is one.
    static void OpenDevice();
    /// Mixes into memory instead, as much as each frame lasts.
    static void OpenRecording();
    static void Close();
    static bool IsOpen();

    /// All that was mixed since `OpenRecording`, as a stereo WAV file.
    static Bytes RecordedWav();

    /// Once a frame, after everything has moved. Changes to sources are heard from here on.
    static void Update();
    /// Holds all sound while the application is paused.
    static void SetPaused(bool paused);

    static float MasterVolume();
    static void SetMasterVolume(float volume);
};

}  // namespace kerfu
