#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/event.h"

namespace kerfu {

class BaseReplay;
class BinaryReader;

/// The samples of one body. It takes one at each of its replay's frames while it is switched on, so
/// it holds spans of consecutive frames.
class BaseRecordingStream {
public:
    enum class FrameInterpolationState { BEFORE_PLAYBACK, DURING_PLAYBACK, AFTER_PLAYBACK };

    static constexpr uint16_t SAVE_FILE_VERSION = 1;

    virtual ~BaseRecordingStream() = default;

    void SetRecordingController(const BaseReplay* replay) { controller = replay; }

    bool IsRecording() const { return bRecordingActive; }
    void StartRecording() { bRecordingActive = true; }
    void EndRecording();
    void PushAnyPendingFrameIndexes();
    void RecordFrame();

    void PlayFrame();
    /// Forgets where playback stood, so that a replay stopped inside a span enters it anew.
    void Rewind();
    /// Hands the bodies back to the simulation.
    virtual void ReturnPhysics() {}

    virtual void Read(BinaryReader& /*bin*/) {}

    /// One for each sample.
    std::vector<float> GetLocalTimestamps() const;

    /// Two frame indexes a span: its first, and one past its last.
    std::vector<int> startStopFrames;

    bool bFirstFrameSet = false;
    /// Playback has reached the stream's last sample.
    bool bLastFrameSet = false;
    bool bReturnPhysics = true;
    bool bPlaybackAllowed = true;
    bool bIgnoreResults = false;

    /// Playback enters and leaves a span.
    std::function<void()> OnStarted;
    std::function<void()> OnFinished;
    Event<> OnStartedPlayback;
    /// After the last span.
    Event<> OnFinishedPlayback;

protected:
    virtual void AddSample() = 0;
    /// Poses the bodies between a sample and the next. `t` may exceed 1.
    virtual void Interpolate(size_t sample, float t) = 0;
    virtual void FinishedPlayback();

    /// Reads the spans, which must lie in order within the replay's frames, and gives their times.
    std::vector<float> ReadTimeStamps(BinaryReader& bin);

private:
    /// Finds the span that holds the frame, and gives the number of samples before it.
    int SeekSpan(int frame);
    void PlayWithinSpan(int frame, int sample);
    void LeaveSpan();

    const BaseReplay* controller = nullptr;
    bool bRecordingActive = false;
    /// The open span while recording, and the current one in playback; -1 for none.
    int firstTimeStampIdx = -1;
    int lastTimeStampIdx = -1;
    FrameInterpolationState lastFrameInterpolationState = FrameInterpolationState::BEFORE_PLAYBACK;
};

}  // namespace kerfu
