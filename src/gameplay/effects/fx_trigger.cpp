/*
 * Turns contacts and trigger crossings into particle effects, with an optional rustle. Hits are
 * limited by nextFX, while effects for entering and leaving have no limit of their own. The three
 * paths share nextSound, so a hit just after an entry may stay silent.
 */
#include "gameplay/effects/fx_trigger.h"

#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {
namespace {

Vec3 HeadingOf(const Collider& collider) {
    // A body's own velocity comes first, then that of a player further up the hierarchy; a
    // collider with neither counts as moving forward.
    if (const auto* body = collider.Object()->Get<Body>()) return body->velocity;
    const auto* player = collider.Object()->GetInParents<PlayerController>();
    return player ? player->LastVelocity() : FORWARD;
}

}  // namespace

KERFU_COMPONENT(FXTrigger);

void FXTrigger::Declare(Fields<FXTrigger>& type) {
    type.Field("enter", &FXTrigger::enter)
        .Field("exit", &FXTrigger::exit)
        .Field("collide", &FXTrigger::collide)
        .Field("sound", &FXTrigger::sound)
        .Field("maxFXRate", &FXTrigger::maxFXRate)
        .Field("maxSoundRate", &FXTrigger::maxSoundRate);
}

void FXTrigger::OnContact(const Contact& contact) {
    if (collide != FXType::None && Time::Now() > nextFX) {
        // The reversed velocity both aims the effect and drives its drift: a hit at (0, -4, 0)
        // throws particles along (0, 4, 0).
        const Vec3 rebound = -contact.relativeVelocity;
        FXManager::instance->CreateFX(collide, contact.point, LookRotation(rebound), rebound);
        nextFX = Time::Now() + maxFXRate;
    }
    // Outside the test above, so a hit can rustle even when no effect is set or due.
    Rustle(*contact.other);
}

void FXTrigger::OnTriggerEnter(Collider& other) {
    const Vec3 heading = HeadingOf(other);
    // Forward replaces a zero heading, which has no direction to look along.
    Play(enter, other, heading == Vec3(0) ? FORWARD : heading);
}

void FXTrigger::OnTriggerExit(Collider& other) {
    Play(exit, other, HeadingOf(other));
}

void FXTrigger::Play(FXType type, const Collider& other, const Vec3& direction) {
    if (type == FXType::None) return;
    FXManager::instance->CreateFX(type, other.Object()->Position(), LookRotation(direction),
                                  direction);
    Rustle(other);
}

void FXTrigger::Rustle(const Collider& other) {
    if (!sound || Time::Now() <= nextSound) return;
    PlaySoundAt(SoundType::GrassHit, other.Object());
    nextSound = Time::Now() + maxSoundRate;
}

}  // namespace kerfu
