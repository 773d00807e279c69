#pragma once

#include "screens/frontend/tabs/hub_tab.h"

namespace kerfu {

class HorizontalPivot;
struct CostumeData;
struct GliderData;

/// The glider tab: every glider on a turntable, to equip or to buy.
class GliderScreen : public HubTab {
public:
    static void Declare(Fields<GliderScreen>& type);

    /// The glider to start on when the tab next opens.
    void SetSelection(std::string id) { requestedID = std::move(id); }

private:
    struct Entry {
        const GliderData* glider;
        /// Made when it is first seen.
        Handle<SceneObject> object;
    };

    void ScreenAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    const GliderData& Shown() const { return *gliders.at(selected).glider; }
    /// The costume that brings the shown glider; null when none does.
    const CostumeData* Costume() const;

    void UpdateState();
    void ShowModel();
    void CycleGlider(int direction);
    void SetGlider();
    void PurchaseGlider();
    void UnlockAndUse();
    void OnViewCostumeClicked();

    Handle<HorizontalPivot> gliderPivot;

    /// In the order of display.
    std::vector<Entry> gliders;
    size_t selected = 0;
    std::string requestedID;
};

}  // namespace kerfu
