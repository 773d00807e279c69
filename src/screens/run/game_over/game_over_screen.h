#pragma once

#include <memory>
#include <optional>

#include "core/death_type.h"
#include "engine/base/date_time.h"
#include "engine/math/color.h"
#include "screens/frontend/home_screen.h"
#include "ui/messages/dynamic_dialog.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {

class BannerSystem;
class BraskenReplay;
class GameOverBanner;
class Graphic;
class UIShadow;

struct DeathMessageColors {
    static void Declare(Fields<DeathMessageColors>& type);

    DeathType type = DeathType::None;
    Color BGColor;
    Color BGColorMain;
    Color TextColor;
    Color TextShadowColor;
};

/// The end of a run: first the death message, then the main panel with the distances, the banners
/// and the ways out. The panel's coming is also when the run is saved and reported.
class GameOverScreen : public UIScreen {
public:
    struct GamePromoData {
        /// The dialog's message.
        std::string name;
        std::string url;
        std::string analyticsTag;
    };

    static void Declare(Fields<GameOverScreen>& type);

    void EnableScores();

    // game_over_leaving.cpp. Only the first way out that is taken counts.
    /// Counts a round, and leaves unless the rating prompt comes first.
    void Restart(bool cave = false);
    void ToCave(HomeScreen::Tab subScreenIndex, int subScreenIndexValue = -1);
    void WatchReplay();
    void RaceGhost();
    void ToggleReplayPopup(bool on);
    /// False when there is no screen video to offer.
    bool ShowReplayKitUI(SceneObject* tf);

    // game_over_banners.cpp
    void OnCoinAdShowResult(const std::string& rewardName, int rewardAmount);
    void CheckOutOtherGame(const GamePromoData& data, const std::string& header);
    void EvaluatePrizeBanner();

    // game_over_rating.cpp
    static void OpenMail(const std::string& gameName, int rating);
    /// Percent-encodes a value for a mail address.
    static std::string MyEscapeURL(std::string_view url);

private:
    enum class Phase { Open, Rating, Leaving };

    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Show(const std::string& deathMessage);
    /// Counts down, and says whether the main panel is due.
    bool IsTimeForMain();
    void OnEnableMain();
    void Setup();
    void ShowBestDistance();
    void OnUserSignedIn(bool signedIn);
    void UpdateCoinCounter();
    void PulseCoins(int amount);
    /// Into the counter; they have been credited already.
    void FlyCoins(const SceneObject& from, int amount);
    void ShowEggPouch();

    void WireWaysOut();
    void OnCaveClicked();
    void OnBack();
    void ContinueLeaving(bool cave);
    void restartGame();
    void BeginLeaving();

    void SetupBanners();
    void AddPromotionBanners();
    void ShowCoinAd();

    /// Counts a round, and says whether it is one to ask in.
    static bool IsRatingRound();
    void rateGamePopup(bool cave);
    void AskToRate(bool cave);
    void AcceptRating(bool cave);
    void androidRatingPopup();
    void ShowSoon(DynamicDialog& dialog, const PopupRecord& popup);
    /// A popup of the prompt, which ends the prompt when it is closed without an answer.
    PopupRecord Question(std::string body);
    void ReportAnswer(const std::string& offer, bool accepted) const;

    std::vector<DeathMessageColors> dmColors;
    Handle<Graphic> DMBGColor;
    Handle<Graphic> DMBGColorMain;
    Handle<Graphic> DMColorText;
    Handle<UIShadow> DMColorTextShadow;

    Handle<SceneObject> introRoot;
    Handle<SceneObject> mainRoot;
    Handle<Label> deathLabel;
    Handle<SceneObject> sharePopupRoot;
    Handle<BannerSystem> banners;
    std::shared_ptr<GameOverBanner> earnCoinsBanner;
    std::shared_ptr<GameOverBanner> prizeBanner;
    std::optional<DynamicDialog> dynamicDialog;
    std::optional<DynamicDialog> likeUsPopup;
    std::optional<DynamicDialog> androidRatePopup;

    /// Seconds of real time.
    float timeToEnableMain = 4;
    bool enableTimeSet = false;
    bool hasBeenEnabled = false;
    bool scoreReported = false;
    bool bestDistanceAwarded = false;
    /// Metres.
    float travelledDistanceLastRound = 0;

    Phase phase = Phase::Open;
    /// What the next run is to be. They take effect only if the rating prompt lets that run come.
    std::shared_ptr<BraskenReplay> replayToWatch;
    std::shared_ptr<BraskenReplay> replayToRace;
    DateTime popupCreated;
};

}  // namespace kerfu
