#pragma once

#include <array>

#include "core/data/skill_type.h"
#include "engine/scene/component.h"

namespace kerfu {

class AbilityManager;
class Animator;
class Body;
class LandingMarker;
class PlayerCostume;
struct DriverInfo;

/// A rag doll: the player's own, or a copy that a recording drives. It sits on the object above
/// the limbs, which the simulation leaves behind: the doll is where `mainBody` is.
class Driver : public Component {
public:
    enum class FaceExpression { Happy, Shock, Wince, Relief };

    static void Declare(Fields<Driver>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override { UpdateGroundData(); }
    void OnLateUpdate() override;

    /// The player's doll, even while a replay drives it.
    bool IsPlayer() const;
    bool IsSteeredByPlayer() const { return IsPlayer() && !bGhost; }

    // These set every limb.
    void SetPhysicsState(bool kinematic, const Vec3& velocity, bool collisions, bool interpolation);
    /// With collisions and interpolation on exactly when it is not kinematic.
    void SetKinematic(bool state, const Vec3& velocity);
    void SetDragState(float drag);
    void SetCollisionState(bool collisions);
    void PushOff();
    /// Ends whatever the doll was acting out before the run.
    void GameStarted();

    /// Puts the sphere around the doll, and has it carry the doll from now on.
    void EnterSphere(SceneObject& sphere);

    void ChangeExpression(FaceExpression expression);
    bool TorsoAtRest() const;
    bool BodyAtRest() const;
    float GetSkillOutputValue(SkillType skill) const;

    std::shared_ptr<DriverInfo> myInfo;
    Handle<SceneObject> driversHead;
    /// The template of the stars that circle a dead doll's head.
    Handle<SceneObject> dizzyStars;
    Handle<SceneObject> capsuleAttatchmentPoint;
    Handle<SceneObject> voiceXForm;
    Handle<LandingMarker> targetMarker;
    float restMag = 0.05f;
    bool setKinematicOnStart = false;

    /// Makes the doll writhe from side to side.
    bool crashed = false;
    float bodyRollForce = 10000;
    float minRollDirectionDuration = 1;
    float maxRollDirectionDuration = 4;

    Handle<PlayerCostume> costume;
    Handle<Animator> myAnimator;
    Handle<AbilityManager> abilityManager;
    Handle<Body> mainBody;
    Handle<Body> pelvis;
    /// Parents first; `mainBody` is among them.
    std::vector<Handle<Body>> limbs;

    bool bGhost = false;
    bool bBigHead = false;
    bool tucking = false;
    bool starsCreated = false;
    FaceExpression currentExpression = FaceExpression::Shock;

    /// The ground or water below the player, as of the last physics step.
    float groundDistance = 0;
    Vec3 groundPosition;
    int groundLayer = 0;

private:
    void LendVoice() const;
    void UpdateGroundData();
    void UpdateGroundMarker() const;
    void CreateDizzyStars();
    void RollAround();

    std::array<Handle<SceneObject>, 4> expressions;
    bool rollingLeft = false;
    float rollChangeTime = 0;
};

}  // namespace kerfu
