#pragma once

#include "ui/screens/ui_screen.h"

namespace kerfu {

class Label;
class PopupDialog;

/// The coin bank, always on screen in the cave: every coin earned or spent there passes through it.
/// The balance itself lives in the save game.
class CommonScreen : public UIScreen {
public:
    /// Saves. With `blinged`, coins fly into the counter.
    void AddCoins(int amount, bool blinged, bool fromAd);
    /// Saves. The caller has made sure that the player can pay.
    void SpendCoins(int amount, bool onPrize);
    /// Pays for a product, or else opens the dialog for the screen named and says no.
    bool TryToBuy(int price, const std::string& originScreen);

    void ShowInsufficientCoinsDialog(const std::string& originScreen);
    bool IsInsufficientCoinsDialogActive() const;

    void ShowCoins(bool on) { coinsRoot->SetActive(on); }
    void ShowPrizeWheelButton(bool on) { prizeWheelButton->SetActive(on); }
    /// With `blinging`, shows the count of the coins that have landed so far.
    void RefreshCoinDisplay(bool pulse, bool blinging);

    static inline Handle<CommonScreen> instance;
    /// With the balance before and after.
    static inline Event<int, int> onCoinBalanceChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { RefreshCoinDisplay(false, false); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void ShowChange(char sign, int amount, const std::string& trigger);
    void ShowCoinVideo(const std::string& originScreen);
    void OnAdShowResult(const std::string& rewardName, int rewardAmount);

    Handle<SceneObject> coinsRoot;
    Handle<SceneObject> prizeWheelButton;
    Handle<PopupDialog> earnCoinsDialog;
    Handle<SceneObject> earnCoinsWatchAdObj;
    int coinBalanceLastEnable = 0;
};

}  // namespace kerfu
