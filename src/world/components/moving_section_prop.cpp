/*
 * Measures the path between the child markers on creation, then waits for the section to generate.
 * That calls Spawn, which picks an end and places the prop, and from the start of the game Advance
 * moves it leg by leg. StartLeg and PlaceProp share the state of the current leg.
 */
#include "world/components/moving_section_prop.h"

#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "world/world_section.h"

namespace kerfu {

KERFU_COMPONENT(MovingSectionProp);

void MovingSectionProp::Declare(Fields<MovingSectionProp>& type) {
    type.Field("prop", &MovingSectionProp::prop)
        .Field("moveSpeed", &MovingSectionProp::moveSpeed)
        .Field("easeCurve", &MovingSectionProp::easeCurve);
}

void MovingSectionProp::OnCreate() {
    for (SceneObject* marker : Object()->Children()) {
        if (!movePath.empty()) {
            // Entry i is the distance from marker i to marker i + 1, so there is one entry fewer
            // than markers.
            nodeDists.push_back(glm::distance(movePath.back()->Position(), marker->Position()));
            systemLength += nodeDists.back();
        }
        movePath.emplace_back(marker);
    }
    // PlaceProp divides by this length, so a path without any is refused here.
    if (systemLength > 0) return;
    SetEnabled(false);
    throw std::runtime_error("the path needs two markers that lie apart");
}

void MovingSectionProp::OnEnable() {
    // A section that is still set means that a callback is pending, and this avoids a second one.
    // Spawn clears it, so a later enable registers again.
    if (section) return;
    section = Object()->GetInParents<WorldSection>();
    if (section) section->OnGenerate(Guarded(this, [this](SeededRandom& rng) { Spawn(rng); }));
}

void MovingSectionProp::Spawn(SeededRandom& rng) {
    section = nullptr;
    moveDirection = rng.NextDouble() > 0.5 ? 1 : -1;
    travelledNodesLength = 0;
    StartLeg(moveDirection > 0 ? 0 : static_cast<int>(nodeDists.size()));
    PlaceProp();
}

void MovingSectionProp::OnUpdate() {
    if (GameManager::instance && GameManager::instance->gameStarted) Advance(Time::Delta());
}

void MovingSectionProp::Advance(float seconds) {
    // On a leg of 4 metres, speed 2 and half a second add 0.25 at an ease of 1. A leg of no length
    // counts as finished at once, which avoids dividing by zero.
    t = nodeDist > 0 ? t + easeCurve.Evaluate(systemProgression) * (seconds * moveSpeed / nodeDist)
                     : 1;
    if (t >= 1) {
        travelledNodesLength += nodeDist;
        const int reached = lastNode + moveDirection;
        if (reached == 0 || reached == std::ssize(nodeDists)) {
            // The turn must come before StartLeg, which uses the direction to choose the next leg.
            moveDirection = -moveDirection;
            travelledNodesLength = 0;
        }
        StartLeg(reached);
    }
    PlaceProp();
}

void MovingSectionProp::StartLeg(int from) {
    lastNode = from;
    // The lower marker number names the leg either way: from 1 to 2 and from 2 to 1 both use entry
    // 1.
    nodeDist = nodeDists[std::min(from, from + moveDirection)];
    t = 0;
}

void MovingSectionProp::PlaceProp() {
    systemProgression = (travelledNodesLength + t * nodeDist) / systemLength;
    prop->SetPosition(
        Lerp(movePath[lastNode]->Position(), movePath[lastNode + moveDirection]->Position(), t));
}

}  // namespace kerfu
