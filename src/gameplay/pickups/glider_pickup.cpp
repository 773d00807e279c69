/*
 * Shows the player's chosen glider as the pickup's model and, on collection, activates a glider
 * pickup with a delay that covers the icon's flight. The model is built in OnCreate, not on each
 * spawn, so a reused pickup keeps the one it was created with.
 */
#include "gameplay/pickups/glider_pickup.h"

#include "core/data/glider_data_set.h"
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/particles/trail.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

// Seconds: the button is ready when the icon has flown to it.
constexpr float STORAGE_DELAY = 0.85f;

}  // namespace

KERFU_COMPONENT(GliderPickup);

void GliderPickup::OnCreate() {
    const GliderData& data = GliderDataSet::Instance().data.at(GameData::GetGlider());
    // Only the prefab's "Mesh" child is copied, under this object's "Glider" child; both must
    // exist.
    SceneObject* model = Instantiate(Templates::Require(data.GetPrefabPath())->Require("Mesh"),
                                     Object()->Require("Glider"));
    model->SetLocalPose(Vec3(0), Quat());
    model->SetLocalScale(Vec3(1));
    // The copy is for display, so its trails stay off while it lies on the track.
    for (Trail* trail : model->GetAllInChildren<Trail>()) trail->SetEnabled(false);
}

void GliderPickup::Collect(const Collider& collector) {
    // Replaces the base reward instead of extending it: Pickup::Collect would activate the glider
    // with no delay, before the icon arrives.
    GameManager::instance->ActivatePickup(PickupType::Glider, STORAGE_DELAY);
    if (const GameScreenManager* screens = GameScreenManager::instance;
        screens && screens->gliderBlinger) {
        ItemBlinger& blinger = *screens->gliderBlinger;
        blinger.SpawnBling(OnCanvas(blinger, collector.Object()->Position()), 1);
    }
}

}  // namespace kerfu
