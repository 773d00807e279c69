#include "gameplay/camera/sight_clearer.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sight_line.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {
namespace {

// Besides the doll's middle, the camera looks at points this far around it, so that a thing
// that hides most of the doll counts as in the way even while the middle still shows.
constexpr float DOLL_REACH = 0.6f;
// How many things in a row one look may see through.
constexpr int MOST_IN_A_ROW = 4;
// How far past a thing's surface the next look starts, inside it.
constexpr float STEP_INSIDE = 0.05f;
// Metres around the doll's middle that count as the doll, for the living doll's sight line.
constexpr float DOLL_MIDDLE_REACH = 0.5f;
// Anything this wide is landscape rather than a thing in the way: it is never faded.
constexpr float WIDEST_THING = 30;

}  // namespace

KERFU_COMPONENT(SightClearer);

void SightClearer::Declare(Fields<SightClearer>& type) {
    type.Field("mask", &SightClearer::mask)
        .Field("keptWhileAlive", &SightClearer::keptWhileAlive)
        .Field("clearedAlpha", &SightClearer::clearedAlpha)
        .Field("nearDistance", &SightClearer::nearDistance)
        .Field("fadeRate", &SightClearer::fadeRate);
}

bool SightClearer::Clears(const Renderer* renderer) const {
    return std::ranges::any_of(cleared, [renderer](const Cleared& each) {
        return each.renderer.Get() == renderer && each.alpha < 1;
    });
}

void SightClearer::OnLateUpdate() {
    for (Cleared& each : cleared) each.inTheWay = each.near = false;
    const PlayerController* player = PlayerController::instance;
    if (player && player->playerXForm) {
        player->dead ? FindWhatIsInTheWay(*player->playerXForm)
                     : FindWhatHidesTheLivingDoll(*player);
    }

    const Vec3 eye = Object()->Position();
    const float step = fadeRate * Time::Delta();
    std::erase_if(cleared, [&](Cleared& each) {
        if (!each.renderer) return true;
        const Bounds bounds = each.renderer->WorldBounds();
        each.near = glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye) < nearDistance;
        const bool faint = each.near || (player && !player->dead);
        return !Fade(each, !each.inTheWay ? 1 : faint ? 0 : clearedAlpha, step);
    });
}

void SightClearer::OnDisable() {
    for (Cleared& each : cleared) {
        if (each.renderer) GiveBack(each);
    }
    cleared.clear();
}

void SightClearer::FindWhatIsInTheWay(const SceneObject& doll) {
    const SceneObject& self = *Object();
    const Vec3 eye = self.Position();
    const Vec3 middle = doll.Position();
    for (const Vec3& offset : {Vec3(0), self.Right() * DOLL_REACH, self.Right() * -DOLL_REACH,
                               self.Up() * DOLL_REACH, self.Up() * -DOLL_REACH}) {
        const Vec3 seen = middle + offset;
        const Vec3 way = seen - eye;
        float left = glm::length(way);
        if (left <= STEP_INSIDE) continue;
        const Vec3 direction = way / left;
        Vec3 from = eye;
        for (int i = 0; i < MOST_IN_A_ROW; ++i) {
            const auto hit = Physics::Raycast(from, direction, left, mask, Triggers::Ignore);
            if (!hit) break;
            MarkInTheWay(*hit->collider->Object());
            from = hit->point + direction * STEP_INSIDE;
            left -= hit->distance + STEP_INSIDE;
            if (left <= 0) break;
        }
    }
}

void SightClearer::FindWhatHidesTheLivingDoll(const PlayerController& player) {
    const SceneObject& self = *Object();
    std::array<Vec3, 2> parts;
    size_t count = 0;
    for (const SceneObject* part : {player.playerXForm.Get(), player.player->driversHead.Get()}) {
        if (part) parts[count++] = part->Position();
    }
    // The land, the player's own things and the landscape are never faded, so their triangles
    // need no test.
    const SightFilter fadable = [&](const MeshRenderer& renderer) {
        const SceneObject* thing = renderer.Object();
        const Vec3 size = renderer.WorldBounds().Size();
        return !keptWhileAlive.Contains(thing->Layer()) && !thing->IsWithin(player.Object()) &&
               std::max({size.x, size.y, size.z}) <= WIDEST_THING;
    };
    for (MeshRenderer* renderer : MeshesInSight(self.Position(), std::span(parts).first(count),
                                                DOLL_MIDDLE_REACH, Faded::Counted, fadable)) {
        MarkInTheWay(renderer);
    }
}

void SightClearer::MarkInTheWay(SceneObject& thing) {
    for (Renderer* renderer : thing.GetAllInChildren<Renderer>()) MarkInTheWay(renderer);
}

void SightClearer::MarkInTheWay(Renderer* renderer) {
    auto known = std::ranges::find_if(
        cleared, [renderer](const Cleared& each) { return each.renderer.Get() == renderer; });
    if (known == cleared.end()) {
        if (renderer->materials.empty()) return;
        known = cleared.insert(cleared.end(), {renderer, renderer->materials});
    }
    known->inTheWay = true;
}

bool SightClearer::Fade(Cleared& each, float target, float step) {
    each.alpha = MoveTowards(each.alpha, target, step);
    if (each.alpha >= 1) {
        GiveBack(each);
        return false;
    }
    Renderer& renderer = *each.renderer;
    for (size_t i = 0; i < each.materials.size(); ++i) {
        Material& own = renderer.OwnMaterial(i);
        Color color = each.materials[i]->GetColor(Material::MAIN_COLOR);
        color.a *= each.alpha;
        own.SetColor(Material::MAIN_COLOR, color);
        own.blend = Material::Blend::Alpha;
    }
    return true;
}

void SightClearer::GiveBack(Cleared& each) {
    for (size_t i = 0; i < each.materials.size(); ++i) {
        each.renderer->SetMaterial(each.materials[i], i);
    }
}

}  // namespace kerfu
