/*
 * Prepares one run for recording or playback and reads a stored one back in. A new recording gets
 * its streams in SetupPlayerBrasken and a stored one gets them in LoadData; only then can they be
 * aimed at the objects they move. Effect and pickup numbers from a file are cast to enums when
 * they are played, so LoadData checks them beforehand. Reset rewinds the playback state but keeps
 * the recorded data, which lets the same replay be shown again.
 */
#include "replay/brasken_replay.h"

#include "core/save/game_data.h"
#include "engine/particles/particle_system.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/pickups/pickup_manager.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay_manager.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"
#include "world/grammar/generation_rules.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

// Compared with a squared length, so it stands for a speed of 1e-5 (1e-5 * 1e-5 = 1e-10).
constexpr float LEAST_SQUARED_DRIFT = 1e-10f;

void PlayEffect(const FxRecordingSystem::FxItem& item) {
    ParticleSystem* effect =
        FXManager::instance->CreateFX(static_cast<FXType>(item.type), item.position, item.rotation);
    if (effect && LengthSquared(item.velocity) >= LEAST_SQUARED_DRIFT) {
        FXManager::ApplyInheritedVelocityToParticleSystem(*effect, item.velocity);
    }
}

void ApplyClaimedPickup(int type, float duration) {
    PickupManager::ApplyPickup(static_cast<PickupType>(type), duration);
}

// The last value itself passes: with Tornado as the limit, Tornado is accepted and the number
// after it throws.
template <class Enum>
void CheckRange(int value, Enum last) {
    if (value > static_cast<int>(last)) throw FormatError("the replay names something unknown");
}

}  // namespace

BraskenReplay::BraskenReplay() {
    onAfterRecordFrame.Subscribe([this] { AfterRecordFrame(); }).Detach();
    onAfterPlayFrame.Subscribe([this] { AfterPlayFrame(); }).Detach();
    onAfterPlaybackComplete.Subscribe([this] { AfterPlaybackComplete(); }).Detach();
}

// Clearing the ghost makes IsGhost false, so a replay that was raced can afterwards be watched on
// the player's own doll.
void BraskenReplay::Reset() {
    BaseReplay::Reset();
    ghostBrasken = nullptr;
    bHaveDied = false;
    bTuckedPhysicsActive = false;
    eggTiersOnField.position = 0;
}

void BraskenReplay::SetupPlayerBrasken(bool isRecording) {
    Reset();
    PlayerController& player = *PlayerController::instance;
    player.SpawnGlider();  // A restart gets here before the player's first frame.
    if (isRecording) {
        worldBuilderInfo.seed = WorldBuilder::rngSeed;
        worldBuilderInfo.rulesHash = WorldBuilder::rules->hash;
        worldBuilderInfo.propRulesHash = WorldBuilder::prop_rules->hash;
        bBigHead = player.player->bBigHead;
        state = State::RECORDING;
        // SetRecorderTargets below dereferences the streams, so they must exist by then. A replay
        // that is to be watched has them already.
        CreateRecorders();
    }
    // A watched doll counts as a ghost until ReturnControlToPlayer clears both flags.
    player.player->bGhost = player.glider->bGhost = !isRecording;
    SetRecorderTargets(player.player, player.glider, player.tuckSphere);
    if (!isRecording) BeginPlayback();
}

void BraskenReplay::CreateRecorders() {
    ragdollRecorder = AddRecorder(std::make_unique<RagdollRecordingStream>());
    tuckedRecorder = AddRecorder(std::make_unique<RigidBodyRecordingStream>());
    gliderRecorder = AddRecorder(std::make_unique<GliderRecordingStream>());
    AddFxRecordingSystem(PlayEffect);
    AddPickupRecordingSystem(ApplyClaimedPickup);
}

// A shared_ptr must own this replay already; otherwise shared_from_this throws std::bad_weak_ptr.
void BraskenReplay::ViewNext() {
    BraskenReplayManager::ViewThisReplayNext(shared_from_this());
}

bool BraskenReplay::IsTucked() const {
    if (state == State::PLAYBACK) return bTuckedPhysicsActive;
    return state == State::RECORDING && tuckedRecorder->IsRecording();
}

int BraskenReplay::GetNextPickup() {
    const int type = BaseReplay::GetNextPickup();
    const bool isEgg = type == static_cast<int>(PickupType::PrizeEgg);
    return IsGhost() && isEgg ? static_cast<int>(PickupType::Coin) : type;
}

void BraskenReplay::AfterRecordFrame() {
    // The greatest distance counts: after 120, a slide back to 118 leaves 120. Once
    // SettleRunDistance has fixed the value, sliding on to 125 changes nothing either.
    if (!bDistanceSettled) distance = std::max(distance, GameData::travelledDistance);
}

bool BraskenReplay::LoadHeader(BinaryReader& bin) {
    // Steps over 4 + 2 + 2 = 8 bytes to reach the distance.
    bin.ReadBytes(sizeof(uint32_t) + sizeof(VERSION_MAJOR) + sizeof(VERSION_MINOR));
    distance = bin.Read<float>();
    bin.ReadBytes(sizeof(uint32_t));
    deathType = static_cast<DeathType>(bin.Read<uint16_t>());
    deathMsg = bin.ReadString();
    return true;
}

bool BraskenReplay::LoadData(BinaryReader& bin) {
    bBigHead = bin.Read<bool>();
    bin.Read<int16_t>();  // The frame count, which comes again with the frames.
    deathTimestamp = ReplayFunctions::ReadFloat(bin);
    worldBuilderInfo.Read(bin);
    ReplayFunctions::ReadInt16List(eggTiersOnField.values, bin);
    ReadTimeStamps(bin);
    // The stream pointers are null until this call, and the reads that follow must keep the order
    // of the file.
    CreateRecorders();
    ragdollRecorder->Read(bin);
    tuckedRecorder->Read(bin);
    gliderRecorder->Read(bin);
    fx->Read(bin);
    pickups->Read(bin);

    CheckRange(static_cast<int>(deathType), DeathType::Tornado);
    for (const auto& item : fx->items) CheckRange(item.type, FXManager::FX_COUNT - 1);
    for (const int type : pickups->pickupsOnField.values) CheckRange(type, PickupType::CoinMagnet);
    for (const auto& item : pickups->pickupsClaimed)
        CheckRange(item.pickupIndex, PickupType::CoinMagnet);
    return true;
}

bool BraskenReplay::LoadFooter(BinaryReader& bin) {
    return bin.Read<uint32_t>() == MAGIC_NONCE;
}

}  // namespace kerfu
