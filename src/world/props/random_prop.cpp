/*
 * Expands the axiom into prop names and places a pooled prop for each one that the pool can
 * supply. SpawnProp splits off the markers, finds the spot, then turns, scales and activates the
 * prop. The expansion and the placement draw from the same generator in turn, so moving, adding or
 * dropping a draw changes what follows. TearDown hands the children back and undoes the scaling.
 */
#include "world/props/random_prop.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "world/props/section_member.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

constexpr std::string_view CONTROL_CHARS = "|*-^+~";
constexpr float RAY_LENGTH_WITHOUT_BOX = 4;

bool Has(std::string_view markers, char marker) {
    return markers.find(marker) != std::string_view::npos;
}

Quat QuarterTurns(SeededRandom& rng) {
    return AngleAxis(static_cast<float>(rng.Next(0, 4)) * 90, UP);
}

void Turn(SceneObject& prop, std::string_view markers, const Vec3& normal, SeededRandom& rng) {
    if (Has(markers, '^')) prop.SetRotation(FromToRotation(prop.Up(), normal) * QuarterTurns(rng));
    // The first match in this chain wins. "|" and "*" replace the rotation, even one set by "^",
    // while "-" and "+" turn on from the current one.
    if (Has(markers, '|')) {
        prop.SetLocalRotation(Quat());
    } else if (Has(markers, '*')) {
        prop.SetLocalRotation(AngleAxis(rng.NextFloat() * 360, UP));
    } else if (Has(markers, '-')) {
        prop.SetLocalRotation(prop.LocalRotation() * AngleAxis(180, UP));
    } else if (Has(markers, '+')) {
        prop.SetLocalRotation(prop.LocalRotation() * QuarterTurns(rng));
    }
}

}  // namespace

KERFU_COMPONENT(RandomProp);

void RandomProp::Declare(Fields<RandomProp>& type) {
    type.Extends<BaseProp>()
        .Field("snapToGround", &RandomProp::snapToGround)
        .Field("randomScale", &RandomProp::randomScale)
        .Field("inheritScale", &RandomProp::inheritScale)
        .Field("minScale", &RandomProp::minScale)
        .Field("maxScale", &RandomProp::maxScale)
        .Field("LayerGround", &RandomProp::LayerGround);
}

void RandomProp::OnCreate() {
    // Generate may overwrite the scale, so TearDown needs this copy.
    authoredScale = Object()->LocalScale();
}

void RandomProp::OnEnable() {
    JoinSection(*this, section);
}

void RandomProp::Generate(SeededRandom& rng) {
    // An inactive spot takes no samples, so its state affects what later users of the generator
    // get.
    if (!Object()->IsActive()) return;
    const GenerationRules& rules = *WorldBuilder::prop_rules;
    SequenceProducer producer(rules, axiom, &rng, WorldBuilder::LogicStateFor(rules));
    while (const std::string* symbol = producer.GetNextSymbol()) SpawnProp(*symbol, rng);
}

void RandomProp::SpawnProp(std::string_view propName, SeededRandom& rng) {
    // "^+tree" splits into the markers "^+" and the name "tree".
    const std::string_view markers = propName.substr(0, propName.find_first_not_of(CONTROL_CHARS));
    SceneObject* prop = WorldBuilder::instance->GetProp(propName.substr(markers.size()));
    // Leaving here skips the draws for turning and scaling.
    if (!prop) return;
    prop->SetParent(Object(), Keep::LocalPose);

    const auto* areaBox = Object()->Get<BoxCollider>();
    // With a box the prop goes to the lowest corner of its bounds, not to its centre.
    Vec3 position = areaBox ? areaBox->WorldBounds().min : Object()->Position();
    const float rayLength = areaBox ? areaBox->WorldBounds().Size().y : RAY_LENGTH_WITHOUT_BOX;
    Vec3 normal(0);
    if (snapToGround) {
        // The ray ends at the starting height, so it finds ground above the position but not
        // below. Without a box and at height 2 it runs from 6 down to 2. If it hits nothing, the
        // position stays as it was.
        if (const auto hit =
                Physics::Raycast(position + UP * rayLength, -UP, rayLength, LayerGround)) {
            position.y = hit->point.y;
            normal = hit->normal;
        }
    }
    prop->SetPosition(position);
    Turn(*prop, markers, normal, rng);

    if (randomScale && !Has(markers, '~')) {
        // The scale goes on this object rather than on the prop, so it affects the other children
        // too, and the last scaled prop decides it.
        Object()->SetLocalScale(Vec3(Lerp(minScale, maxScale, rng.NextFloat())));
    } else if (inheritScale) {
        // Also reached with randomScale set if the prop is marked "~".
        prop->SetLocalScale(Vec3(1));
    }
    prop->SetActive(true);
}

void RandomProp::TearDown() {
    section = nullptr;
    Object()->SetLocalScale(authoredScale);
    if (!WorldBuilder::instance) return;
    // Counting down keeps the remaining indices valid if a despawned prop leaves this object.
    for (int i = Object()->ChildCount() - 1; i >= 0; --i) {
        WorldBuilder::DespawnProp(Object()->Child(i));
    }
}

}  // namespace kerfu
