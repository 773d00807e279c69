/*
 * Turns the player's events into recorded spans and supplies the track with recorded draws.
 * Tucking, gliding and dying close one body's stream and open another's, with a frame taken at
 * each change. Every handler asks Recording first, so nothing is written while a replay is watched
 * or no run is on. Script picks the replay whose pickups and egg tiers are repeated.
 */
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"

namespace kerfu {
namespace {

// Seconds. A bounce this soon after a frame adds nothing to it.
constexpr float LEAST_BOUNCE_FRAME_GAP = 1.0f / 30;

/// The frame taken belongs to both spans, so the doll never hangs between two bodies.
void HandOver(BraskenReplay& replay, BaseRecordingStream& from, BaseRecordingStream& to) {
    // Both streams must be open when the frame is taken, so the new one starts before it and the
    // old one ends after it.
    to.StartRecording();
    replay.RecordFrame();
    from.EndRecording();
}

}  // namespace

BraskenReplay* BraskenReplayManager::Recording() const {
    return state == State::Recording || state == State::Challenging ? current.get() : nullptr;
}

// The flags cover the time between the choice and StartRun, when the state doesn't show it yet.
// Draws made then advance the replay's sequences; the Reset during setup rewinds them.
BraskenReplay* BraskenReplayManager::Script() const {
    if (state == State::Challenging || bChallengeNext) return ghost.get();
    return state == State::Playing || bReplayNext ? current.get() : nullptr;
}

void BraskenReplayManager::NotifyTucked() {
    BraskenReplay* replay = Recording();
    // A repeated event would otherwise restart the tucked stream in the middle of its span.
    if (!replay || replay->IsTucked()) return;
    HandOver(*replay, *replay->ragdollRecorder, *replay->tuckedRecorder);
}

void BraskenReplayManager::NotifyUnTucked() {
    BraskenReplay* replay = Recording();
    if (!replay || !replay->IsTucked()) return;
    HandOver(*replay, *replay->tuckedRecorder, *replay->ragdollRecorder);
}

void BraskenReplayManager::NotifyBeforeStartGlide() {
    BraskenReplay* replay = Recording();
    if (!replay) return;
    replay->RecordFrame();
    // A glide may begin tucked or loose, so both streams are closed. None is open until
    // NotifyStartGlide.
    replay->tuckedRecorder->EndRecording();
    replay->ragdollRecorder->EndRecording();
}

void BraskenReplayManager::NotifyStartGlide() {
    BraskenReplay* replay = Recording();
    if (!replay) return;
    // At the same time as the frame before, so playback doesn't blend across the leap to the wing.
    replay->gliderRecorder->StartRecording();
    replay->RecordFrame();
}

void BraskenReplayManager::NotifyEndGlide() {
    if (BraskenReplay* replay = Recording()) {
        HandOver(*replay, *replay->gliderRecorder, *replay->ragdollRecorder);
    }
}

void BraskenReplayManager::NotifyOnBounce() {
    BraskenReplay* replay = Recording();
    // The empty check guards the call to back below.
    if (!replay || !replay->IsTucked() || replay->frameTimestamps.empty()) return;
    // With a limit of about 0.033 seconds, a bounce 0.05 after the last frame gets its own, and
    // one 0.02 after it doesn't.
    if (replay->Elapsed() - replay->frameTimestamps.back() > LEAST_BOUNCE_FRAME_GAP) {
        replay->RecordFrame();
    }
}

void BraskenReplayManager::NotifyOnDeath(DeathType type, const std::string& deathMsg) {
    BraskenReplay* replay = Recording();
    if (!replay) return;
    NotifyUnTucked();  // Death opens the tuck, and a dead doll no longer says so.
    replay->deathType = type;
    replay->deathMsg = deathMsg;
    // The first death fixes the time: if another is reported at 13 after one at 12.4, the type and
    // message change but 12.4 stays.
    if (replay->deathTimestamp < 0) replay->deathTimestamp = replay->Elapsed();
}

void BraskenReplayManager::AddClaimedPickupToCurrent(PickupType pickupid, float duration) {
    // Reads instance directly, so an effect or pickup outside a run doesn't create the manager.
    BraskenReplay* replay = instance ? instance->Recording() : nullptr;
    if (replay && replay->bActive) replay->AddClaimedPickup(static_cast<int>(pickupid), duration);
}

void BraskenReplayManager::SpawnFx(FXType fx, const Vec3& position, const Quat& rotation,
                                   const Vec3& velocity) {
    BraskenReplay* replay = instance ? instance->Recording() : nullptr;
    if (replay && replay->bActive)
        replay->AddFxItem(static_cast<int>(fx), position, rotation, velocity);
}

int BraskenReplayManager::HandleGetPickup() {
    const int type = Script() ? Script()->GetNextPickup() : -1;
    // A repeated draw is also written to the player's own recording, so a race can itself be
    // replayed later. Eggs arrive here already turned into coins if the ghost changed them.
    if (type >= 0) AddPickupToCurrent(type);
    return type;
}

void BraskenReplayManager::AddPickupToCurrent(int id) {
    if (BraskenReplay* replay = Recording()) replay->AddPickup(id);
}

int BraskenReplayManager::HandleGetEggTier() {
    const int tier = Script() ? Script()->GetNextEggTier() : -1;
    if (tier >= 0) AddEggTierToCurrent(tier);
    return tier;
}

void BraskenReplayManager::AddEggTierToCurrent(int tier) {
    if (BraskenReplay* replay = Recording()) replay->AddEggTier(tier);
}

}  // namespace kerfu
