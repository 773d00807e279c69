#pragma once

#include <optional>

#include "screens/frontend/wheel/prize_wheel.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {

class ItemPreviewSystem;
class PopupDialog;
struct GliderData;

/// The screen around the wheel: the price, the payment at launch, and the prize.
class PrizeWheelScreen : public UIScreen {
public:
    static void Declare(Fields<PrizeWheelScreen>& type);

    /// One that no costume brings, and that the player lacks while there is any. Null for a tier
    /// without such gliders.
    static const GliderData* DrawGlider(int tier);

private:
    /// What the prize popup does once it is closed.
    struct Award {
        std::function<void(bool equipped)> report;
        std::function<void()> equip;
        /// Opens the tab on which the prize is seen.
        std::function<void()> visit;
    };

    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void SpinSelected();
    void DismissMainScreen();
    void DismissWheelScreen();
    void ToggleWheelFocus(bool on);
    void ToggleVisible(bool on);
    bool EvaluateSpinAvaliability();

    void SpinBegun();
    void OnSpinResult(const PrizeWheel::Prize& prize);
    void AwardCoins(int coins);
    void AwardGlider(int refund);
    void AwardCostumePart(int tier);
    void ShowPrize(std::string_view kind, int tier, const std::string& title,
                   const std::string& name, const Award& award);

    Handle<SceneObject> screenCamOrientation;
    Handle<SceneObject> wheelFocusOrientation;
    Handle<SceneObject> wheelSpinningOrientation;
    Handle<PrizeWheel> prizeWheel;
    Handle<ItemPreviewSystem> itemPreviewSystem;

    Handle<SceneObject> mainScreen;
    Handle<SceneObject> wheelFocusScreen;
    Handle<PopupDialog> prizePopup;
    /// A prize was left unequipped since the screen was shown.
    bool justSpun = false;
    /// What the spin under way cost.
    std::optional<int> stake;
};

}  // namespace kerfu
