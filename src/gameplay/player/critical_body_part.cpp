/*
 * Answers whose doll a collider belongs to, for triggers that react only to certain dolls. A body
 * part names its owner, and a glider leads to its driver; the other checks build on the same
 * lookups.
 */
#include "gameplay/player/critical_body_part.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(CriticalBodyPart);

void CriticalBodyPart::Declare(Fields<CriticalBodyPart>& type) {
    type.Field("owner", &CriticalBodyPart::owner);
}

void CriticalBodyPart::OnCreate() {
    rBody = Object()->Get<Body>();
}

Driver* OwnerOf(const Collider& collider) {
    const auto* part = collider.Object()->Get<CriticalBodyPart>();
    // Null both for a collider that is no body part and for a part without an owner.
    return part ? part->owner.Get() : nullptr;
}

Driver* OwnerOrPilotOf(const Collider& collider) {
    const auto* glider = collider.Object()->Get<GliderController>();
    // A glider without a driver gives null and doesn't fall back on the body part's owner.
    return glider ? glider->driver.Get() : OwnerOf(collider);
}

bool IsLivePlayer(const Collider& collider) {
    const Driver* doll = OwnerOf(collider);
    // Gliders don't count here, because OwnerOf looks at body parts only.
    return doll && doll->IsSteeredByPlayer() && !PlayerController::instance->dead;
}

bool IsLiveGlider(const Collider& collider) {
    const auto* glider = collider.Object()->Get<GliderController>();
    return glider && glider->bGliderActive && !glider->bGhost;
}

bool IsOnDollLayer(const Collider& collider) {
    // Static, so the layer names are looked up on the first call only.
    static const LayerMask DOLL_LAYERS = LayerMask::Of({"Ragdoll", "Vehicle"});
    return DOLL_LAYERS.Contains(collider.Object()->Layer());
}

}  // namespace kerfu
