#include "world/props/rule_prop.h"

#include "engine/scene/fields.h"
#include "world/world_builder.h"

namespace kerfu {

KERFU_COMPONENT(RuleProp);

void RuleProp::GenerateAll(SceneObject& root) {
    for (auto* each : root.GetAllInChildren<RuleProp>(Search::IncludeInactive)) each->Generate();
}

void RuleProp::MarkAllBaked(SceneObject& root) {
    for (auto* each : root.GetAllInChildren<RuleProp>(Search::IncludeInactive))
        each->isBaked = true;
}

void RuleProp::Generate() {
    if (prop || !WorldBuilder::instance) return;
    const GenerationRules& rules = *WorldBuilder::prop_rules;
    SequenceProducer producer(rules, axiom, nullptr, WorldBuilder::LogicStateFor(rules));
    const std::string* name = producer.GetNextSymbol();
    const SceneObject* original = name ? WorldBuilder::instance->GetPrefab(*name) : nullptr;
    if (!original) return;
    prop = Instantiate(original, Object());
    prop->SetName(original->Name());
    prop->SetLocalPose(Vec3(0), Quat());
    prop->SetActive(true);
}

void RuleProp::TearDown() {
    if (!prop) return;
    prop->SetActive(false);
    prop->SetParent(nullptr);
    std::exchange(prop, nullptr)->Destroy();
}

void RuleProp::OnEnable() {
    if (prop) prop->SetActive(true);
}

}  // namespace kerfu
