#pragma once

#include "core/death_type.h"
#include "engine/base/handle.h"
#include "replay/timeline/base_replay.h"
#include "world/world_builder_recording_info.h"

namespace kerfu {

class Driver;
class GliderController;
class GliderRecordingStream;
class RagdollRecordingStream;
class RigidBodyRecordingStream;
class SceneObject;

/// One run: the doll's three bodies, the world it ran on, and how it ended. It plays back onto the
/// player's own doll, or onto a ghost beside it.
class BraskenReplay : public BaseReplay, public std::enable_shared_from_this<BraskenReplay> {
public:
    static constexpr uint32_t MAGIC_NONCE = 0xF0FFFA00;
    static constexpr uint16_t VERSION_MAJOR = 1;
    static constexpr uint16_t VERSION_MINOR = 1;
    static constexpr const char* DefaultGhostName = "Ghost";

    BraskenReplay();

    void Reset() override;

    /// Prepares to record the player's doll, or else to drive it.
    void SetupPlayerBrasken(bool isRecording);
    /// Makes the ghost doll and prepares to drive it.
    void SetupGhostBrasken();
    /// Hands a watched doll to the player, where it is.
    void ReturnControlToPlayer();
    /// Makes this the replay that the next run shows.
    void ViewNext();

    bool IsGhost() const { return ghostBrasken; }
    bool IsTucked() const;
    bool UsingDefaultName() const { return name == DefaultGhostName; }

    /// A race has a coin wherever the recorded run had an egg.
    int GetNextPickup() override;
    /// -1 when the recorded ones are used up.
    int GetNextEggTier() { return eggTiersOnField.Next(); }
    void AddEggTier(int tier) { eggTiersOnField.Add(tier); }

    std::string name = DefaultGhostName;
    /// Metres.
    float distance = 0;
    /// Set once the run's distance has been counted: the doll may slide on, but the run is over.
    bool bDistanceSettled = false;
    DeathType deathType = DeathType::None;
    std::string deathMsg;
    /// -1 while the doll lives.
    float deathTimestamp = -1;
    bool bBigHead = false;
    WorldBuilderRecordingInfo worldBuilderInfo;
    RecordedSequence eggTiersOnField;

    /// Only during a race.
    Handle<Driver> ghostBrasken;

    // Null until the replay is set up to record, or has been read.
    RagdollRecordingStream* ragdollRecorder = nullptr;
    RigidBodyRecordingStream* tuckedRecorder = nullptr;
    GliderRecordingStream* gliderRecorder = nullptr;

    /// Points the streams at the objects that playback moves.
    void SetRecorderTargets(Driver* doll, GliderController* glider, SceneObject* tuckSphere);

private:
    bool LoadHeader(BinaryReader& bin) override;
    bool LoadData(BinaryReader& bin) override;
    bool LoadFooter(BinaryReader& bin) override;

    void CreateRecorders();
    void BeginPlayback();

    // Which of its three bodies the driven doll shows.
    void SetRagdollPhysicsActive(bool active);
    void SetTuckedPhysicsActive(bool active);
    void SetGliderPhysicsActive(bool active);

    void AfterRecordFrame();
    void AfterPlayFrame();
    void AfterPlaybackComplete();

    Handle<Driver> target;
    Handle<GliderController> targetGlider;
    Handle<SceneObject> targetTuckSphere;
    bool bHaveDied = false;
    bool bTuckedPhysicsActive = false;
};

}  // namespace kerfu
