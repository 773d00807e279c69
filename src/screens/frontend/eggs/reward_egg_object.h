#pragma once

#include "engine/scene/component.h"
#include "screens/frontend/eggs/reward_chest.h"

namespace kerfu {

/// One place in the nest: an egg in the cave, and the card that is pinned over it.
class RewardEggObject {
public:
    RewardEggObject(SceneObject* card, SceneObject* sceneObj) : card(card), sceneObj(sceneObj) {}

    /// Null empties the place.
    void SetTargetData(std::shared_ptr<RewardChest> egg);
    void SetStatus(RewardChest::Status status);
    void UpdateState();
    /// While one egg hatches, the cards of the other collected ones are hidden.
    void ToggleUIOnHatchingTest(bool anEggIsHatching);

    /// Each frame: watches the countdown, and keeps the card over the egg.
    void Update();

    void PlayOpening();
    /// The shell bursts.
    void Pop();
    Vec3 EggFocusPoint() const;

    std::shared_ptr<RewardChest> target;

private:
    SceneObject& StatusCard(RewardChest::Status status) const;

    Handle<SceneObject> card;
    Handle<SceneObject> sceneObj;
};

}  // namespace kerfu
