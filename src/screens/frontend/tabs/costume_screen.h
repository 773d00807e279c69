#pragma once

#include "core/data/costume_location.h"
#include "screens/frontend/tabs/hub_tab.h"

namespace kerfu {

class HorizontalPivot;
class ParticleSystem;
struct CostumeData;
struct Sprite;

/// The costume tab: an inventory in which owned parts are mixed, and a shop that sells the missing
/// parts of costumes that the player has begun.
class CostumeScreen : public HubTab {
public:
    static void Declare(Fields<CostumeScreen>& type);

    void SetShopIndex(int index) { shopCostumeIndex = index; }

    void OnBackClicked();
    /// That of the whole hub.
    void EnableInteraction(bool on);

    bool inShop = true;

private:
    /// In the order of a part's "States".
    enum class PartState { Locked, Purchasable, Owned };

    void ScreenAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    const CostumeData& ShopCostume() const;
    SceneObject& Row(std::string_view list, CostumeLocation location) const;

    void SwapScreens(bool toShop);
    void UpdateState();
    void ShowInventory();
    void ShowShop();
    void ShowShopParts();
    void PlayChangeEffect();

    void CycleShopCostume(int direction);
    void OnCoinBuyClicked(CostumeLocation location);
    void EquipShopCostume();
    void OnViewGliderClicked();
    void CycleInventoryCostume(int direction, CostumeLocation location);
    void RandomizeInventoryCostume();

    Handle<HorizontalPivot> characterPivot;
    Handle<ParticleSystem> changeEffect;
    std::array<std::shared_ptr<Sprite>, 3> partIcons;

    /// The shop never shows costume 0, which everyone owns.
    int shopCostumeIndex = 1;
};

}  // namespace kerfu
