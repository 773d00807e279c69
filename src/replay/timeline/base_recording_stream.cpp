/*
 * Keeps track of the spans of replay frames in which a stream has samples, and drives its playback
 * across them. Recording opens a span at the first sample and stores it when recording ends;
 * playback finds the span around the current frame, and turns the frame into a sample index for
 * the subclass. Both use the same pair of index fields, so Rewind must clear them before playback
 * starts afresh.
 */
#include "replay/timeline/base_recording_stream.h"

#include <algorithm>

#include "replay/file/replay_functions.h"
#include "replay/timeline/base_replay.h"

namespace kerfu {

using Phase = BaseRecordingStream::FrameInterpolationState;

void BaseRecordingStream::EndRecording() {
    PushAnyPendingFrameIndexes();
    bRecordingActive = false;
}

void BaseRecordingStream::PushAnyPendingFrameIndexes() {
    if (firstTimeStampIdx != -1 && lastTimeStampIdx != -1) {
        startStopFrames.insert(startStopFrames.end(), {firstTimeStampIdx, lastTimeStampIdx});
    }
    // Clearing both means that a second call stores nothing twice.
    firstTimeStampIdx = lastTimeStampIdx = -1;
}

void BaseRecordingStream::RecordFrame() {
    // The replay adds its timestamp before it calls the streams, so the current frame is
    // FrameCount() - 1. Samples at frames 3 to 7 leave 3 and 8.
    if (firstTimeStampIdx == -1) firstTimeStampIdx = controller->FrameCount() - 1;
    lastTimeStampIdx = controller->FrameCount();
    AddSample();
}

std::vector<float> BaseRecordingStream::GetLocalTimestamps() const {
    const auto all = controller->frameTimestamps.begin();
    std::vector<float> timestamps;
    for (size_t k = 0; k + 1 < startStopFrames.size(); k += 2) {
        // Gaps are left out: spans 2, 5, 9, 11 give the times of frames 2, 3, 4, 9 and 10.
        timestamps.insert(timestamps.end(), all + startStopFrames[k], all + startStopFrames[k + 1]);
    }
    return timestamps;
}

// The replay's own timestamps must be loaded first, as the spans are checked against them and
// index into them.
std::vector<float> BaseRecordingStream::ReadTimeStamps(BinaryReader& bin) {
    ReplayFunctions::ReadUInt16List(startStopFrames, bin);
    if (startStopFrames.size() % 2 != 0 || !std::ranges::is_sorted(startStopFrames) ||
        (!startStopFrames.empty() && startStopFrames.back() > controller->FrameCount())) {
        throw FormatError("a stream's spans don't fit the frames");
    }
    return GetLocalTimestamps();
}

void BaseRecordingStream::PlayFrame() {
    if (!bPlaybackAllowed || startStopFrames.empty()) {
        // A stream with nothing to play counts as finished, or the replay would never complete.
        bFirstFrameSet = bLastFrameSet = true;
        return;
    }
    const int frame = controller->GetCurrentFrameIter();
    // This also sets the current span, on which the tests below depend.
    const int samplesBefore = SeekSpan(frame);
    bFirstFrameSet = frame >= startStopFrames.front();
    bLastFrameSet = frame >= startStopFrames.back() - 1;
    // No span is current: the frame lies in a gap, or before the first span.
    if (firstTimeStampIdx == -1) return;

    if (frame < firstTimeStampIdx) {
        lastFrameInterpolationState = Phase::BEFORE_PLAYBACK;
    } else if (frame < lastTimeStampIdx - 1) {
        // A span's last frame doesn't come here, as it has no next sample to blend towards. With
        // spans 2, 5, 9, 11, frame 9 is sample 3 + 9 - 9 = 3.
        PlayWithinSpan(frame, samplesBefore + frame - firstTimeStampIdx);
    } else {
        LeaveSpan();
    }
}

void BaseRecordingStream::Rewind() {
    lastFrameInterpolationState = Phase::BEFORE_PLAYBACK;
    firstTimeStampIdx = lastTimeStampIdx = -1;
}

int BaseRecordingStream::SeekSpan(int frame) {
    int samplesBefore = 0;
    // Walks spans and gaps alike. Past the last span nothing matches and the fields keep their
    // values, so PlayFrame still ends up in LeaveSpan.
    for (size_t k = 0; k + 1 < startStopFrames.size(); ++k) {
        const int from = startStopFrames[k];
        const int to = startStopFrames[k + 1];
        const bool isSpan = k % 2 == 0;  // The others are the gaps between spans.
        if (from <= frame && frame < to) {
            firstTimeStampIdx = isSpan ? from : -1;
            lastTimeStampIdx = isSpan ? to : -1;
            break;
        }
        if (isSpan) samplesBefore += to - from;
    }
    return samplesBefore;
}

void BaseRecordingStream::PlayWithinSpan(int frame, int sample) {
    if (lastFrameInterpolationState != Phase::DURING_PLAYBACK) {
        if (OnStarted) OnStarted();
        OnStartedPlayback.Raise();
        lastFrameInterpolationState = Phase::DURING_PLAYBACK;
    }
    const float start = controller->frameTimestamps[frame];
    const float frametime = controller->frameTimestamps[frame + 1] - start;
    // Two frames may share one time, which would divide by zero. Between frames at 2.0 and 2.2, an
    // elapsed 2.1 gives t = 0.5.
    if (frametime > 0 && !bIgnoreResults) {
        Interpolate(sample, (controller->Elapsed() - start) / frametime);
    }
}

void BaseRecordingStream::LeaveSpan() {
    // PlayFrame comes here at each update after a span's end, but the callbacks must run once.
    if (lastFrameInterpolationState == Phase::AFTER_PLAYBACK) return;
    if (OnFinished) OnFinished();
    // Leaving an earlier span keeps the bodies under playback.
    if (bLastFrameSet) FinishedPlayback();
    lastFrameInterpolationState = Phase::AFTER_PLAYBACK;
}

void BaseRecordingStream::FinishedPlayback() {
    OnFinishedPlayback.Raise();
    if (bReturnPhysics) ReturnPhysics();
}

}  // namespace kerfu
