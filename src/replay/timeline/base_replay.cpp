/*
 * Runs the replay's clock and, on each update, either records a frame or plays one. Recording
 * stores the time and then lets the active streams sample; playback moves the frame index along
 * those times and lets each stream pose its bodies. Start must set the clock first, and the state
 * decides which of the two happens.
 */
#include "replay/timeline/base_replay.h"

#include "engine/base/time.h"

namespace kerfu {

void BaseReplay::Start(float howManySecondsAheadToStart) {
    // Moving the start back makes the clock begin ahead: 2 seconds ahead at time 100 stores 98, so
    // Elapsed() gives 2.
    timestampAtStart = Time::Now() - howManySecondsAheadToStart;
    bActive = true;
}

void BaseReplay::Stop() {
    bActive = false;
    state = State::NONE;
}

void BaseReplay::Reset() {
    bActive = false;
    frameIter = 0;
    // Until the next Start, Elapsed() is not-a-number, and comparing it with a timestamp can't
    // advance the frame.
    timestampAtStart = std::numeric_limits<float>::quiet_NaN();
    timeTillNextFrame = 0;
    if (fx) fx->Reset();
    if (pickups) pickups->Reset();
    for (const auto& stream : recorderObjects) stream->Rewind();
}

float BaseReplay::Elapsed() const {
    return Time::Now() - timestampAtStart;
}

void BaseReplay::Update() {
    if (!bActive) return;
    if (state == State::RECORDING) {
        timeTillNextFrame -= Time::Delta();
        if (timeTillNextFrame < 0) RecordFrame();
    } else if (state == State::PLAYBACK) {
        PlayFrame();
    }
}

// Times never decrease: after 3.20, a frame at 3.18 is stored as 3.20. The time goes in before the
// streams run, because they take their index from FrameCount().
void BaseReplay::RecordFrame() {
    if (!bActive) return;
    // An event inside a physics step is on the physics clock, which lags behind the frame's.
    frameTimestamps.push_back(
        std::max(Elapsed(), frameTimestamps.empty() ? 0 : frameTimestamps.back()));
    onBeforeRecordFrame.Raise();
    for (const auto& stream : recorderObjects) {
        if (stream->IsRecording()) stream->RecordFrame();
    }
    onAfterRecordFrame.Raise();
    // A frame taken early by an event also restarts the wait for the next regular one.
    timeTillNextFrame = FRAME_INTERVAL;
}

void BaseReplay::CalculateFrameIter() {
    // One frame an update at most, so that no span's start or end is jumped over.
    if (frameIter + 1 < FrameCount() && frameTimestamps[frameIter + 1] <= Elapsed()) ++frameIter;
}

void BaseReplay::PlayFrame() {
    CalculateFrameIter();
    onBeforePlayFrame.Raise();
    bool isFinished = true;
    for (const auto& stream : recorderObjects) {
        stream->PlayFrame();
        isFinished &= stream->bLastFrameSet;
    }
    if (fx) fx->Update(Elapsed());
    // Arms the completion event again when the replay is played once more.
    if (!isFinished) bHasPlayedLastFrame = false;
    onAfterPlayFrame.Raise();
    // A handler above may have stopped the replay, hence the check of bActive. The exchange raises
    // the event at the first finished update alone.
    if (bActive && isFinished && !std::exchange(bHasPlayedLastFrame, true)) {
        onAfterPlaybackComplete.Raise();
    }
}

// AddFxRecordingSystem must have been called before, as fx is used unchecked.
void BaseReplay::AddFxItem(int type, const Vec3& position, const Quat& rotation,
                           const Vec3& velocity) {
    fx->AddFxItem({Elapsed(), type, position, rotation, velocity});
}

void BaseReplay::AddClaimedPickup(int type, float duration) {
    pickups->AddClaimedPickup(Elapsed(), type, duration);
}

}  // namespace kerfu
