#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/base/bytes.h"
#include "replay/timeline/base_recording_stream.h"
#include "replay/timeline/fx_recording_system.h"
#include "replay/timeline/pickup_recording_system.h"

namespace kerfu {

/// A timeline of frames on the scaled game clock, with the streams that sample bodies at them and
/// the effects and pickups between. The same object records and plays back.
class BaseReplay {
public:
    enum class State { NONE, PLAYBACK, RECORDING };

    /// Seconds between frames, when no event takes one sooner.
    static constexpr float FRAME_INTERVAL = 0.1f;

    BaseReplay() = default;
    virtual ~BaseReplay() = default;
    BaseReplay(const BaseReplay&) = delete;
    BaseReplay& operator=(const BaseReplay&) = delete;

    /// Streams record and play in the order they were added.
    template <class Stream>
    Stream* AddRecorder(std::unique_ptr<Stream> recorder) {
        Stream* added = recorder.get();
        added->SetRecordingController(this);
        recorderObjects.push_back(std::move(recorder));
        return added;
    }
    void AddFxRecordingSystem(FxRecordingSystem::Result result) { fx.emplace(std::move(result)); }
    void AddPickupRecordingSystem(PickupRecordingSystem::Apply apply) {
        pickups.emplace(std::move(apply));
    }

    void Start(float howManySecondsAheadToStart);
    void Stop();
    /// Rewinds; what was recorded stays.
    virtual void Reset();

    /// Once a rendered frame.
    void Update();
    /// Takes a frame now.
    void RecordFrame();
    void PlayFrame();

    float Elapsed() const;
    int FrameCount() const { return static_cast<int>(frameTimestamps.size()); }
    int GetCurrentFrameIter() const { return frameIter; }

    void AddFxItem(int type, const Vec3& position, const Quat& rotation, const Vec3& velocity = {});
    void AddPickup(int type) { pickups->AddPickup(type); }
    void AddClaimedPickup(int type, float duration);
    void UpdateClaimedPickups(float timestamp) { pickups->UpdateClaimedPickups(timestamp); }
    /// -1 when the recorded ones are used up.
    virtual int GetNextPickup() { return pickups ? pickups->GetNextPickup() : -1; }

    // Reading a file. After a failure the replay is not fit to be played.

    /// `filePath` is a resource path without its extension, ".replay".
    bool LoadDataFromResources(const std::string& filePath, bool loadHeaderOnly);
    bool LoadDataFromMemory(ByteView buffer, bool loadHeaderOnly);
    bool IsHeaderOnly() const { return isHeaderOnly; }
    static Bytes GetCryptoKey();

    State state = State::NONE;
    /// The replay's clock runs.
    bool bActive = false;
    /// The elapsed time of every frame.
    std::vector<float> frameTimestamps;
    std::optional<FxRecordingSystem> fx;
    std::optional<PickupRecordingSystem> pickups;

    Event<> onBeforeRecordFrame;
    Event<> onAfterRecordFrame;
    Event<> onBeforePlayFrame;
    Event<> onAfterPlayFrame;
    /// Once, when every stream has reached its last sample. The replay runs on until it is stopped.
    Event<> onAfterPlaybackComplete;

protected:
    virtual bool LoadHeader(BinaryReader& /*bin*/) { return false; }
    virtual bool LoadData(BinaryReader& /*bin*/) { return false; }
    virtual bool LoadFooter(BinaryReader& /*bin*/) { return false; }

    void ReadTimeStamps(BinaryReader& bin);

private:
    bool LoadFile(ByteView file, bool loadHeaderOnly);
    void CalculateFrameIter();

    std::vector<std::unique_ptr<BaseRecordingStream>> recorderObjects;
    float timestampAtStart = std::numeric_limits<float>::quiet_NaN();
    float timeTillNextFrame = 0;
    int frameIter = 0;
    bool bHasPlayedLastFrame = false;
    bool isHeaderOnly = false;
};

}  // namespace kerfu
