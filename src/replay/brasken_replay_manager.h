#pragma once

#include "core/death_type.h"
#include "engine/scene/component.h"
#include "gameplay/effects/fx_type.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

class BraskenReplay;

/// Decides whether a run is recorded, raced against a ghost or watched, and feeds the track what it
/// needs to be the same again. It outlives scenes, and with it the last run's replay.
class BraskenReplayManager : public Component {
public:
    enum class State { Idle, Recording, Playing, Challenging };
    using ReplayPtr = std::shared_ptr<BraskenReplay>;

    static void Create();
    /// Made on first use.
    static BraskenReplayManager& Instance();

    static bool PlayingReplay() { return IsIn(State::Playing); }
    static bool RecordingReplay() { return IsIn(State::Recording); }
    static bool ChallengingReplay() { return IsIn(State::Challenging); }

    /// The one being recorded or watched; after a run, that run. Either may be null.
    static ReplayPtr CurrentReplay() { return Instance().current; }
    static ReplayPtr GhostReplay() { return Instance().ghost; }
    /// The run being recorded ends at this distance, however far the doll still slides.
    static void SettleRunDistance(float distance);

    // The choice for the next run. Each ends the present one first, so that all of it is kept.
    static void ViewThisReplayNext(ReplayPtr replay);
    static void ChallengeThisReplayNext(ReplayPtr replay);
    static bool IsReplayNext() { return instance && instance->bReplayNext; }
    static bool IsChallengeNext() { return instance && instance->bChallengeNext; }

    /// Sets the mode of the run that starts now, before its world is built.
    static void StartRun();
    /// Whenever a run is left.
    static void NotifyOnGameEnd();
    /// Hands a watched doll to the player.
    static void TakeoverFromReplay();

    // These go only into a recording that is under way.
    static void AddClaimedPickupToCurrent(PickupType pickupid, float duration);
    static void SpawnFx(FXType fx, const Vec3& position, const Quat& rotation,
                        const Vec3& velocity = {});

    /// With a translated message about the race or the replay.
    static inline Event<const std::string&> OnFeedback;

    State state = State::Idle;

private:
    static bool IsIn(State wanted) { return instance && instance->state == wanted; }

    void OnUpdate() override;
    void CallbackSetup();
    void GetWorldBuilderSeed();
    void NotifyOnGameStart();

    /// The replay that is being recorded; null when none is.
    BraskenReplay* Recording() const;
    /// The replay that dictates the track's draws; null when it draws for itself.
    BraskenReplay* Script() const;

    void NotifyTucked();
    void NotifyUnTucked();
    void NotifyBeforeStartGlide();
    void NotifyStartGlide();
    void NotifyEndGlide();
    void NotifyOnBounce();
    void NotifyOnDeath(DeathType type, const std::string& deathMsg);

    int HandleGetPickup();
    void AddPickupToCurrent(int id);
    int HandleGetEggTier();
    void AddEggTierToCurrent(int tier);

    void GiveFeedback();
    void AnnounceRace(std::string_view outcome) const;

    static inline Handle<BraskenReplayManager> instance;

    ReplayPtr current;
    ReplayPtr ghost;
    bool bChallengeNext = false;
    bool bReplayNext = false;
    bool hasAnnouncedStart = false;
    bool hasAnnouncedOutcome = false;
};

}  // namespace kerfu
