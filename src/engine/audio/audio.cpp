/*
 * Owns the OpenAL device and context, which either play aloud or, with a loopback device, mix into
 * memory. Both ways of opening share `Open`, and without a context the sources are still updated
 * but nothing else is done. `Update` drives each frame: sources first, then idle clips, the volume
 * and finally the recording.
 */
#include "engine/audio/audio.h"

#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/wav.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace kerfu {
namespace {

constexpr int RECORDING_RATE = 44100;
// Must match the format that `OpenRecording` asks of the device, as the rendered bytes go into the
// WAV file unchanged.
constexpr Wav RECORDING_FORMAT{.channels = 2, .sampleRate = RECORDING_RATE};

struct Recording {
    Bytes samples;
    double seconds = 0;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::optional<Recording> recording;
float masterVolume = 1;

void Open(ALCdevice* opened, std::vector<ALCint> attributes) {
    // The limiter turns a pile-up of loud sounds down instead of letting it clip. No sound is
    // sent through effects, and each of the mixer's voices keeps room for every send it may have.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    device = opened;
    context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context) {
        Log::Warning("There is no sound device; the game will be silent.");
        // Frees the device when it opened but its context could not be made.
        Audio::Close();
        return;
    }
    alcMakeContextCurrent(context);
    // Unlike the inverse models, this one reaches silence, so far-off loops are not heard.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

void Record(float seconds) {
    // The length comes from the total time, not from each frame's, so rounding errors don't add
    // up. At 1/144 s a frame lasts 306.25 samples: four frames give 1225, where rounding each one
    // would give 1224.
    recording->seconds += seconds;
    const size_t frameSize = RECORDING_FORMAT.FrameSize(), done = recording->samples.size();
    recording->samples.resize(std::lround(recording->seconds * RECORDING_RATE) * frameSize);
    alcRenderSamplesSOFT(device, recording->samples.data() + done,
                         static_cast<ALCsizei>((recording->samples.size() - done) / frameSize));
}

}  // namespace

void Audio::OpenDevice() {
    Open(alcOpenDevice(nullptr), {});
}

void Audio::OpenRecording() {
    // A loopback device has no output of its own and mixes only when asked to render, so the
    // format must be stated here.
    Open(alcLoopbackOpenDeviceSOFT(nullptr),
         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
          ALC_FREQUENCY, RECORDING_RATE});
    recording.emplace();
}

// The order matters: voices are released while the context is still current, and the context goes
// before its device. Both pointers become null, so a second call does nothing. The recording is
// kept and can still be fetched afterwards.
void Audio::Close() {
    if (context) {
        SoundSource::ReleaseVoices();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

bool Audio::IsOpen() {
    return context != nullptr;
}

Bytes Audio::RecordedWav() {
    Wav wav = RECORDING_FORMAT;
    if (recording) wav.samples = recording->samples;
    return wav.Encode();
}

void Audio::Update() {
    // Runs even without a device, so that sources keep their time.
    SoundSource::UpdateAll(Time::UnscaledDelta(), SoundListener::Current());
    if (!IsOpen()) return;
    SoundClip::LetIdleGo(Time::UnscaledDelta());
    alListenerf(AL_GAIN, masterVolume);
    // Last, so the mixed stretch already has this frame's changes to sources and volume.
    if (recording) Record(Time::UnscaledDelta());
}

void Audio::SetPaused(bool paused) {
    // A recording needs no pausing, as it advances only when `Update` renders it.
    if (!IsOpen() || recording) return;
    paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

float Audio::MasterVolume() {
    return masterVolume;
}

// Clamped to 0 to 1, and heard from the next `Update`.
void Audio::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
}

}  // namespace kerfu
