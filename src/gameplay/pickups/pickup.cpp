/*
 * Carries a pickup from being touched to being back in its pool. A collider on an accepted layer
 * is traced to its doll; if that is the living player's, the sound plays, the subclass's Collect
 * grants the reward, the effect appears and the object is released. A pickup left behind is
 * released without any of this. Types other than coins are also registered with the icon manager
 * while enabled.
 */
#include "gameplay/pickups/pickup.h"

#include "core/game_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/pickups/pickup_pool.h"
#include "gameplay/player/critical_body_part.h"
#include "gameplay/player/player_controller.h"
#include "screens/run/hud/pickup_icon_manager.h"
#include "ui/bling/item_blinger.h"
#include "ui/layout/rect_transform_extension.h"

namespace kerfu {
namespace {

// Measured along z only: a pickup at z = 250 goes once the player is beyond 350.
constexpr float DESPAWN_DISTANCE = 100;

// Null without a game manager or an icon manager, in which case enabling and disabling skip the
// tracking.
PickupIconManager* Pointers() {
    return GameManager::instance ? GameManager::instance->pickupIconManager.Get() : nullptr;
}

}  // namespace

KERFU_COMPONENT(Pickup);

void Pickup::Declare(Fields<Pickup>& type) {
    type.Field("pickup", &Pickup::pickup)
        .Field("soundEffect", &Pickup::soundEffect)
        .Field("collectEffect", &Pickup::collectEffect)
        .Field("applyColliderForceToEffect", &Pickup::applyColliderForceToEffect)
        .Field("collectLayers", &Pickup::collectLayers);
}

void Pickup::OnEnable() {
    if (pickup != PickupType::Coin && Pointers()) Pointers()->TrackPickup(this);
}

void Pickup::OnDisable() {
    // Mirrors OnEnable, so the icon manager doesn't keep a pickup that lies in the pool. The type
    // must not change while the pickup is enabled, or the two calls no longer pair up.
    if (pickup != PickupType::Coin && Pointers()) Pointers()->StopTrackingPickup(this);
}

void Pickup::OnUpdate() {
    const PlayerController* player = PlayerController::instance;
    if (player && player->playerXForm->Position().z > Object()->Position().z + DESPAWN_DISTANCE) {
        ReturnToPool();
    }
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (collectLayers.Contains(other.Object()->Layer())) OnCollected(other);
}

void Pickup::OnCollected(const Collider& collector) {
    const Driver* doll = OwnerOrPilotOf(collector);
    // The run ends with the death: a body rolling on takes nothing, or the game-over screen's
    // balance would grow behind the player's back and the replay would not match.
    if (!doll || !doll->IsPlayer() || PlayerController::instance->dead) return;

    PlaySoundAt(soundEffect, Object());
    // A ghost still gets the sound and the effect and uses the pickup up, but it earns nothing.
    if (!doll->bGhost) Collect(collector);
    CreateParticles(collector);
    // Last, because the steps before it still read this object's position and settings, and a
    // released object may be handed out again.
    ReturnToPool();
}

void Pickup::Collect(const Collider& /*collector*/) {
    GameManager::instance->ActivatePickup(pickup, 0);
}

void Pickup::CreateParticles(const Collider& collector) const {
    if (collectEffect == FXType::None) return;
    const Body* body = collector.AttachedBody();
    if (applyColliderForceToEffect && body) {
        // Only a collider with a body has a velocity to pass on; without one the effect is created
        // in place.
        FXManager::instance->CreateFX(collectEffect, Object()->Position(), Quat(), body->velocity);
    } else {
        FXManager::instance->CreateFX(collectEffect, Object()->Position(), Quat());
    }
}

void Pickup::ReturnToPool() {
    PickupPool::instance->ReleasePickup(*this);
}

// Needs the game manager and its camera controller, and a blinger that has a canvas.
Vec3 Pickup::OnCanvas(const ItemBlinger& blinger, const Vec3& position) {
    return RectTransformExtension::WorldToCanvasPosition(
        *blinger.TargetCanvas(), *GameManager::instance->cameraController->myCamera, position);
}

}  // namespace kerfu
