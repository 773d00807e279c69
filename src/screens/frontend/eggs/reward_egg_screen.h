#pragma once

#include <optional>

#include "core/data/costume_location.h"
#include "core/data/prize_data_set.h"
#include "screens/frontend/eggs/reward_egg_object.h"
#include "screens/frontend/tabs/hub_tab.h"

namespace kerfu {

class ItemPreviewSystem;
class PopupDialog;

/// The egg tab: the daily egg and the collected ones are hatched, rushed and opened here.
class RewardEggScreen : public HubTab {
public:
    static void Declare(Fields<RewardEggScreen>& type);

    // The eggs' animations call these. Index 0 is the daily egg.
    void OnSceneEggAppeared(int index);
    void OnSceneEggOpened();
    /// The same as a click on that egg's card.
    void OnSceneEggClicked(int index) { OnEggClicked(eggs.at(index)); }

    /// Empties the place that holds an egg which has left the store.
    void HandleRewardChestRemoved(const RewardChest& chest);

private:
    using Prize = PrizeDataSet::Prize;

    /// What the egg being opened held.
    struct EggPrizeResult {
        RewardEggObject* egg = nullptr;
        int costumeIndex = -1;
        CostumeLocation part = CostumeLocation::Head;
        int coinTotal = 0;
    };

    void ScreenAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void HandleRewardChestAdded(const RewardChest& chest);
    void RefreshCards();
    void RefreshNoEggsPrompt();
    void OnEggClicked(RewardEggObject& egg);

    // reward_egg_screen_prizes.cpp
    void OpenEgg(RewardEggObject& egg);
    void DetermineEggPrizes(RewardEggObject& egg);
    std::vector<Prize> DrawPrizes(const RewardChest& egg) const;
    void Grant(const Prize& prize, SceneObject& line);
    void OnPrizeDialogClosed(int result);
    void OfferDoubling();
    void OnCoinDoubleAdResult(const std::string& rewardName, int rewardAmount);
    void FinalisePrizeRewards(int multiplier);

    void SkipHatchingPopup(RewardEggObject& egg);
    void Rush();
    void OnSpeedUpAdResult(const std::string& rewardName, int rewardAmount);

    Handle<SceneObject> eggNestProps;
    Handle<ItemPreviewSystem> itemPreviewSystem;
    Handle<PopupDialog> prizeDialog;
    std::vector<Prize> firstEggContents;

    /// The daily egg's first.
    std::vector<RewardEggObject> eggs;
    Handle<PopupDialog> skipHatchTimerDialog;
    std::optional<EggPrizeResult> eggPrizeResult;
    std::shared_ptr<RewardChest> speedUpEgg;
    /// While a collected egg counts down, the others can't start theirs, and it lasts until that
    /// egg is opened. It is not read off the store: an egg that had hatched before the cave came up
    /// holds back nothing, and leaving the tab lets go.
    bool anEggIsHatching = false;
};

/// On an egg in the nest: passes the events of its animations to the screen.
class NestEggEvents : public Component {
public:
    static void Declare(Fields<NestEggEvents>& type);

private:
    void Appeared() { screen->OnSceneEggAppeared(Object()->Parent()->SiblingIndex()); }
    void Opened() { screen->OnSceneEggOpened(); }

    Handle<RewardEggScreen> screen;
};

}  // namespace kerfu
