#pragma once

#include "gameplay/abilities/ability_type.h"
#include "screens/frontend/tabs/hub_tab.h"

namespace kerfu {

/// The start tab: the way to the lessons, settings and leaderboard, the notifications, and a banner
/// that offers a power-up for a video.
class StartScreen : public HubTab {
public:
    static void Declare(Fields<StartScreen>& type);

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnStart() override { ChooseBanner(); }
    void OnUpdate() override;

    /// Null for a power-up that no video gives.
    SceneObject* GetBannerFromAbility(AbilityType ability) const;
    void ChooseBanner();
    void ShowEarned(AbilityType ability);
    void ShowVideo(AbilityType ability);
    void OnAdResult(AbilityType ability, int rewardAmount);
    void BlockInput(bool blocked);

    /// Shown as the doll leaps out.
    Handle<SceneObject> charTrail;
};

}  // namespace kerfu
