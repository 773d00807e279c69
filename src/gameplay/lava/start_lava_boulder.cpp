/*
 * Holds the boulder at its initial pose until the game has started, then pushes it, lets it roll
 * and hides it. Each enabling restores that pose and starts Roll afresh, and disabling stops the
 * routine, so an old one cannot go on beside it.
 */
#include "gameplay/lava/start_lava_boulder.h"

#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(StartLavaBoulder);

void StartLavaBoulder::Declare(Fields<StartLavaBoulder>& type) {
    type.Field("startTime", &StartLavaBoulder::startTime)
        .Field("lifeTime", &StartLavaBoulder::lifeTime)
        .Field("force", &StartLavaBoulder::force);
}

void StartLavaBoulder::OnCreate() {
    startPosition = Object()->LocalPosition();
    startRotation = Object()->LocalRotation();
}

void StartLavaBoulder::OnEnable() {
    Object()->SetLocalPose(startPosition, startRotation);
    StartRoutine(Roll());
}

Routine StartLavaBoulder::Roll() {
    const Handle<Body> body = Object()->Require<Body>();
    const Handle<MeshRenderer> renderer = Object()->Require<MeshRenderer>();
    const Handle<ParticleSystem> flames = Object()->GetInChildren<ParticleSystem>();
    // Kinematic, the body stays put during the wait; the renderer may still be off from an earlier
    // roll.
    body->kinematic = true;
    renderer->SetEnabled(true);

    co_await Until([] { return GameManager::instance && GameManager::instance->gameStarted; });
    co_await Seconds(startTime);
    // A kinematic body ignores forces, so this has to come before the push.
    body->kinematic = false;
    body->AddForce(Object()->Forward() * force);
    flames->Play();

    co_await Seconds(lifeTime);
    body->kinematic = true;
    renderer->SetEnabled(false);
    flames->Stop();
}

}  // namespace kerfu
