/*
 * Carries a pooled section through its rounds: Setup measures and bakes it, Generate hands one
 * seeded generator to the queued callbacks, and TearDown runs the teardown queue and drops the
 * generator. Each run uses up its queue, so a callback serves one round and must be registered
 * again for the next.
 */
#include "world/world_section.h"

#include "engine/scene/fields.h"
#include "world/props/rule_prop.h"

namespace kerfu {
namespace {

/// Also runs the callbacks that are queued meanwhile.
template <class Callback, class... Args>
void Drain(std::deque<Callback>& queue, Args&... args) {
    while (!queue.empty()) {
        // Taken out before the call, as the callback may push onto this same queue.
        const Callback callback = std::move(queue.front());
        queue.pop_front();
        callback(args...);
    }
}

}  // namespace

KERFU_COMPONENT(WorldSection);

void WorldSection::Declare(Fields<WorldSection>& type) {
    type.Order(-50);
}

void WorldSection::OnGenerate(GenerateCallback callback) {
    if (rng) {
        callback(*rng);
    } else {
        generateQueue.push_back(std::move(callback));
    }
}

void WorldSection::OnTearDown(std::function<void()> callback) {
    teardownQueue.push_back(std::move(callback));
}

void WorldSection::Setup() {
    if (endPoint) return;
    startPoint = Object()->Require("StartPoint");
    endPoint = Object()->Require("EndPoint");
    sectionLength = glm::distance(startPoint->Position(), endPoint->Position());
    sectionSteps = RoundToInt(endPoint->LocalPosition().z - startPoint->LocalPosition().z) / 2;
    GenerateRuleProps();
    BakeLighting(false);
}

void WorldSection::Generate(int32_t newSeed) {
    seed = newSeed;
    SeededRandom generator(seed);
    Drain(generateQueue, generator);
    // Stored only after the drain: following a TearDown, callbacks registered during it still
    // queue up, and later ones draw on from where it stopped.
    rng = generator;
    if (AddScoreMarker) AddScoreMarker(this);
}

void WorldSection::TearDown() {
    Drain(teardownQueue);
    rng.reset();
}

void WorldSection::GenerateRuleProps() {
    if (std::exchange(rulePropsGenerated, true)) return;
    MarkBakedRuleProps();
    RuleProp::GenerateAll(*Object());
}

}  // namespace kerfu
