/*
 * Adds speed to a heavy enough body of the player's doll on contact, raises a static event, and
 * plays a sound at a limited rate. Without a target the direction is fixed at creation; with one,
 * it is worked out again from the place of each body that passes the mass test.
 */
#include "gameplay/hazards/bounce_trigger.h"

#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/critical_body_part.h"

namespace kerfu {

KERFU_COMPONENT(BounceTrigger);

void BounceTrigger::Declare(Fields<BounceTrigger>& type) {
    type.Field("target", &BounceTrigger::target)
        .Field("bounceForce", &BounceTrigger::bounceForce)
        .Field("minMassToTrigger", &BounceTrigger::minMassToTrigger)
        .Field("soundEffect", &BounceTrigger::soundEffect)
        .Field("soundEffectYieldTime", &BounceTrigger::soundEffectYieldTime);
}

void BounceTrigger::OnCreate() {
    forceDirection =
        target ? Normalized(target->Position() - Object()->Position()) : Object()->Forward();
}

void BounceTrigger::OnContact(const Contact& contact) {
    Body* body = contact.other->AttachedBody();
    if (!body || body->mass < minMassToTrigger) return;
    if (target) forceDirection = Normalized(target->Position() - body->Object()->Position());

    const Driver* doll = OwnerOf(*contact.other);
    if (!doll) return;
    if (doll->IsSteeredByPlayer()) {
        // A change of velocity, not a force, so a light limb and a heavy torso gain the same
        // speed.
        body->velocity += forceDirection * bounceForce;
        onBounceTrigger.Raise();
    }
    // Outside the player test, so other dolls are heard too. With a yield time of 1, a sound at
    // 5.0 s mutes contacts until 6.0 s.
    if (Time::Now() >= nextSoundEffectTime) {
        PlaySoundAt(soundEffect, Object());
        nextSoundEffectTime = Time::Now() + soundEffectYieldTime;
    }
}

}  // namespace kerfu
