/*
 * Tracks the doll along the chain of world sections and carries it into and out of a glide. Once a
 * section is known, `TrackSections` moves `currentSection` on when the body has passed its end,
 * eases the shared direction toward the section's own, and updates the travelled distance while
 * the doll lives. Starting a glide needs a section too, since its kind decides how high the doll
 * is lifted.
 */
#include "core/save/game_data.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "world/brasken_world_section.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

constexpr float GLIDER_OPENING_HEIGHT = 2;

}  // namespace

// The dot product is negated because `sectionDirection` points against the way of travel. Only the
// lower end is clamped: 30 along a section of 120 gives 0.25, and a value above 1 tells
// `FollowSections` that the section is behind.
float PlayerController::SectionProgress() const {
    const Vec3 travelled = playerXForm->Position() - currentSection->startPoint->Position();
    const float along = -glm::dot(travelled, currentSection->sectionDirection);
    return std::max(along / currentSection->sectionLength, 0.0f);
}

void PlayerController::TrackSections() {
    if (!currentSection) {
        if (!WorldBuilder::instance) return;
        currentSection =
            dynamic_cast<BraskenWorldSection*>(WorldBuilder::instance->GetFirstSection());
        return;
    }
    FollowSections();
    sectionDirection = Lerp(sectionDirection, currentSection->sectionDirection,
                            Time::Delta() * sectionDirectionLerpRate);
    // The lava and the camera follow the body as it slides on after a death, but the score
    // stays where the doll died.
    if (!dead) MeasureDistance();
}

void PlayerController::FollowSections() {
    // A loop, since one frame may cross several short sections. On the last one progress may pass
    // 1, and the distance keeps growing.
    while (SectionProgress() > 1 && currentSection->next) {
        sectionsTravelledDistance += currentSection->sectionLength;
        lastSectionDirection = currentSection->sectionDirection;
        currentSection = static_cast<BraskenWorldSection*>(currentSection->next.Get());
    }
}

void PlayerController::MeasureDistance() {
    FollowSections();
    GameData::travelledDistance =
        sectionsTravelledDistance + SectionProgress() * currentSection->sectionLength;
}

void PlayerController::LiftClearOfGround() {
    const PlayerPhysicsData& data = PlayerPhysics();
    const float height = currentSection->isWaterSection
                             ? data.minimumDistanceOffGroundForGliderInWaterSection
                             : data.minimumDistanceOffGroundForGlider;
    const Vec3 position = playerXForm->Position();
    // With a height of 5 and ground found 3 below, the doll rises by 2; without a hit it stays.
    if (const auto ground =
            Physics::Raycast(position, -UP, height, data.minimumDistanceOffGroundForGliderLayers)) {
        playerXForm->SetPosition(position + UP * (height - ground->distance));
    }
}

void PlayerController::StartGlide() {
    onBeforeStartGlide.Raise();
    EndTuckBlend();
    // The lift comes before the glider is placed, because the glider's position is taken from the
    // doll's.
    LiftClearOfGround();
    glider->Object()->SetPosition(playerXForm->Position() + UP * GLIDER_OPENING_HEIGHT);
    player->SetPhysicsState(true, Vec3(0), false, true);
    glider->TakeOn(*player);
    glider->bGliderActive = true;
    glider->startVelocity = lastMainBodyVelocity;
    glider->Activate();
    BraskenAnalyticsTracker::ActivateGlider();
    onStartGlide.Raise();
}

void PlayerController::EndGlide() {
    // `CrashGlider` calls this whether or not a glide is on, and the end event must not be raised
    // without one.
    if (!glider || !glider->bGliderActive) return;
    player->myAnimator->SetEnabled(false);
    // A glide may end before any physics step has noticed that it ended the tuck.
    player->tucking = false;
    SetTuckedPhysicsState(false);
    glider->bGliderActive = false;
    glider->Deactivate();
    onEndGlide.Raise();
}

void PlayerController::CrashGlider() {
    EndGlide();
    AbilityManager::SetAbilityActive(AbilityType::Glider, false);
}

}  // namespace kerfu
