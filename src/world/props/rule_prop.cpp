/*
 * Chooses a prefab by rule and puts a copy of it under the object. If the object is marked as
 * baked and the prefab is a lone mesh, Generate just remembers the template, and Place makes the
 * copy later if it is called. MarkAllBaked therefore has to run before GenerateAll to have an
 * effect. TearDown clears either result, after which Generate can choose again.
 */
#include "world/props/rule_prop.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "world/world_builder.h"

namespace kerfu {

namespace {

/// A template that is one mesh renderer alone, which a copy would only repeat.
bool IsMeshAlone(const SceneObject& object) {
    return object.ChildCount() == 0 && object.Components().size() == 1 &&
           object.Get<MeshRenderer>();
}

}  // namespace

KERFU_COMPONENT(RuleProp);

void RuleProp::GenerateAll(SceneObject& root) {
    for (auto* each : root.GetAllInChildren<RuleProp>(Search::IncludeInactive)) each->Generate();
}

void RuleProp::MarkAllBaked(SceneObject& root) {
    for (auto* each : root.GetAllInChildren<RuleProp>(Search::IncludeInactive))
        each->isBaked = true;
}

const SceneObject* RuleProp::Choice() const {
    if (!WorldBuilder::instance) return nullptr;
    const GenerationRules& rules = *WorldBuilder::prop_rules;
    // Without a generator passed in, the choice is unpredictable and doesn't follow a section's
    // seed. Calling this twice may give different prefabs.
    SequenceProducer producer(rules, axiom, nullptr, WorldBuilder::LogicStateFor(rules));
    const std::string* name = producer.GetNextSymbol();
    return name ? WorldBuilder::instance->GetPrefab(*name) : nullptr;
}

void RuleProp::Generate() {
    // An earlier choice stands, whether copied or just remembered, until TearDown.
    if (prop || readFromTemplate) return;
    const SceneObject* original = Choice();
    if (!original) return;
    if (isBaked && IsMeshAlone(*original)) {
        readFromTemplate = original;
    } else {
        PlaceCopy(*original);
    }
}

void RuleProp::Place() {
    // Clearing the template first makes a second call do nothing.
    if (const SceneObject* original = std::exchange(readFromTemplate, nullptr))
        PlaceCopy(*original);
}

void RuleProp::PlaceCopy(const SceneObject& original) {
    prop = Instantiate(&original, Object());
    prop->SetName(original.Name());
    prop->SetLocalPose(Vec3(0), Quat());
    prop->SetActive(true);
}

void RuleProp::TearDown() {
    readFromTemplate = nullptr;
    if (!prop) return;
    // Hidden and detached first, the copy is out of the hierarchy even if its destruction takes
    // effect later.
    prop->SetActive(false);
    prop->SetParent(nullptr);
    std::exchange(prop, nullptr)->Destroy();
}

void RuleProp::OnEnable() {
    if (prop) prop->SetActive(true);
}

}  // namespace kerfu
