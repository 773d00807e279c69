#pragma once

#include <optional>

#include "core/death_type.h"
#include "engine/scene/component.h"
#include "gameplay/player/player_physics_data.h"
#include "gameplay/player/tuck_pose.h"

namespace kerfu {

class Body;
class BraskenWorldSection;
class Buoyant;
class CriticalBodyPart;
class Driver;
class GliderController;

/// Moves the player's doll down the track. The doll has two bodies, of which one is simulated at a
/// time: its jointed limbs while it tumbles, and a single rolling sphere while it is tucked.
class PlayerController : public Component {
public:
    static inline Handle<PlayerController> instance;

    static inline Event<> onBounce;
    /// The limbs have finished curling up.
    static inline Event<> onTucked;
    /// Every frame in which the doll tumbles.
    static inline Event<> onNotTucked;
    /// False when stamina burns out, true when it is full again.
    static inline Event<bool> onTuckAvaliabilityChanged;
    static inline Event<> onBeforeStartGlide;
    static inline Event<> onStartGlide;
    static inline Event<> onEndGlide;
    /// With the death message: before, and then after, the game has reacted to the death.
    static inline Event<DeathType, const std::string&> onDeath;
    static inline Event<const std::string&> onPlayerDied;

    static void Declare(Fields<PlayerController>& type);

    /// Whether the live doll is tucked.
    static bool Tucking();
    static void SetCriticalBodyPartOwner(std::span<CriticalBodyPart* const> parts, Driver* owner);

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    const PlayerPhysicsData& PlayerPhysics();

    /// Pushes the doll off the top of the track.
    void StartGame();
    void SpawnGlider();

    float GetStaminaRemaining01() const { return Clamp01(tuckEnergy); }

    /// Starts curling the limbs up from where they are.
    void InitTuckAnimation();
    /// Has the latest blend take another step, even one that had finished.
    void InteruptTuck() { tuckTime = 0; }

    // player_movement.cpp

    /// Of the glider, the sphere or the main body, whichever carries the doll.
    Vec3 GetCurrentVelocity() const;
    float GetCurrentVelocityMagnitude() const { return glm::length(GetCurrentVelocity()); }
    Vec3 LastVelocity() const { return Tucking() ? lastTuckSphereVelocity : lastMainBodyVelocity; }
    /// Hands the simulation to the sphere or back to the limbs, velocities and all.
    void SetTuckedPhysicsState(bool tucked);
    /// Bounces the sphere if the ground is near. A ghost gets only the dust and the sound.
    void CheckTuckBounce();
    void LavaBounce();
    /// Presses the main body down for three seconds.
    Routine StartDownForce();

    // player_tracking.cpp

    /// The share of `currentSection` that lies behind the doll.
    float SectionProgress() const;
    void StartGlide();
    /// Does nothing unless the doll is gliding. The power-up is left to the caller.
    void EndGlide();
    /// Ends the glide and its power-up alike.
    void CrashGlider();

    // player_death.cpp

    /// Ends the run, once. Without a message, one of the type's own is drawn.
    void KillPlayer(DeathType type, std::optional<std::string> message = {});

    /// The doll's main body.
    Handle<SceneObject> playerXForm;
    Handle<Driver> player;
    Handle<SceneObject> tuckSphere;
    Handle<GliderController> glider;
    Handle<Body> playerRBody;
    Handle<Body> tuckSphereRBody;

    /// A loss of speed within one step that makes the doll cry out.
    float magLossPainLimit = 10;
    /// Seconds for which the limbs collide with each other after a tuck, so that they spring apart.
    float exitTuckSelfCollisionDelay = 1;
    float sectionDirectionLerpRate = 0.75f;

    bool steerLeft = false;
    bool steerRight = false;
    bool doubleTouchInput = false;

    /// Stamina; 1 is full.
    float tuckEnergy = 1;
    /// Tucking is refused until stamina is full again.
    bool tuckBurntOut = false;
    float nextTuckBounceTime = 0;
    bool inWater = false;
    Vec3 lastMainBodyVelocity;
    Vec3 lastTuckSphereVelocity;

    Handle<BraskenWorldSection> currentSection;
    /// Back up the slope: smoothed, and that of the section before.
    Vec3 sectionDirection = -FORWARD;
    Vec3 lastSectionDirection = -FORWARD;

    bool dead = false;
    DeathType killedBy = DeathType::None;

private:
    void UpdateInput();
    void UpdateTuckEnergy();
    void SetStartPose() const;
    void UpdateTuckBlend();
    void BlendToTuck();
    void EndTuckBlend();

    void UpdateWaterState();
    void Tumble();
    void SteerRagdoll(float side);
    void Tuck();
    void Untuck();
    void BobInWater();
    bool ForwardObstruction();
    Vec3 BounceDirection(const Body& body);
    float BounceStrength(float wanted);
    Routine DelayDriverLayerCollisionWithSelf();

    void TrackSections();
    /// Moves on to the section that the doll has reached.
    void FollowSections();
    /// The score: how far down the track the doll is now.
    void MeasureDistance();
    void LiftClearOfGround();

    void CheckOutOfWorld();
    void ReactToDeath();
    Routine AddTornadoForce();
    Routine DelayedPlayerFreeze(float seconds);

    std::shared_ptr<const PlayerPhysicsData> physicsData;
    Handle<Buoyant> mainBodyBuoyancy;
    Handle<Buoyant> tuckSphereBuoyancy;

    int screenMid = 0;
    float tuckingInputDelay = 0;

    /// The speed at the start of this physics step and of the one before.
    float currentMag = 0;
    float lastMag = 0;
    bool tuckForward = false;
    float nextTuckTime = 0;
    float nextWaterBob = 0;

    TuckPose tuckPose;
    /// Seconds into the blend, and its progress; 1 or more while none runs.
    float tuckLerp = 0;
    float tuckTime = 1;
    bool tuckBlendComplete = true;

    float sectionsTravelledDistance = 0;
    float timeToNextOutofWorldCheck = 0;
    int outOfWorldCheckFailCount = 0;
    static constexpr float OUT_OF_WORLD_CHECK_PERIOD = 0.5f;
};

}  // namespace kerfu
