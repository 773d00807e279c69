/*
 * Finds the marker's arrows and circle once; each showing then lays it along the ground that was
 * hit, sizes it by its distance from the doll and colours the circle by whether the doll is
 * tucked.
 */
#include "gameplay/doll/landing_marker.h"

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float HOVER_HEIGHT = 0.3f;
constexpr float FULL_SIZE_DISTANCE = 50;
constexpr float FULL_SCALE = 3;
// In the icon's own units.
constexpr float ARROW_NEAR = 35;
constexpr float ARROW_FAR = 90;
constexpr Color TUCKED_COLOR{0, 1, 0, 1};

}  // namespace

KERFU_COMPONENT(LandingMarker);

void LandingMarker::OnCreate() {
    for (size_t i = 0; i < arrows.size(); ++i) {
        arrows[i] = Object()->Require(fmt::format("Icon/Arrows/Arrow{}/Image", i + 1));
    }
    circle = Object()->Require<MeshRenderer>("Icon/Circle");
}

void LandingMarker::Show(const RayHit& ground, const Vec3& dollPosition, bool tucked) {
    Object()->SetActive(true);
    // Lifted a little, so that the marker and the ground don't flicker through each other.
    const Vec3 position = ground.point + UP * HOVER_HEIGHT;
    // On level ground this cross product points straight ahead; on a slope it tilts with the
    // surface.
    Object()->SetPose(position, LookRotation(glm::cross(RIGHT, ground.normal)));

    // At a distance of 25 this is 0.5, which gives a scale of 2 and arrows 62.5 from the centre.
    const float growth = glm::distance(dollPosition, position) / FULL_SIZE_DISTANCE;
    Object()->SetLocalScale(Vec3(Lerp(1, FULL_SCALE, growth)));
    for (SceneObject* arrow : arrows) {
        arrow->SetLocalPosition(UP * Lerp(ARROW_NEAR, ARROW_FAR, growth));
    }
    circle->OwnMaterial().SetColor(Material::MAIN_COLOR, tucked ? TUCKED_COLOR : Color::White());
}

}  // namespace kerfu
