#pragma once

#include "core/data/skill_type.h"
#include "engine/math/color.h"
#include "screens/frontend/tabs/hub_tab.h"

namespace kerfu {

/// The skill tab: a bar for each skill, which sells one level at a time at a flat price.
class SkillsScreen : public HubTab {
public:
    static constexpr int MAX_UPGRADES = 5;

    static void Declare(Fields<SkillsScreen>& type);

private:
    void ScreenAwake() override;
    void OnEnable() override;

    SceneObject& Bar(SkillType skill) const;
    void UpdateBars();
    void OnSkillClicked(SkillType skill);
    void Upgrade(SkillType skill, int price);

    Color levelNotchFilled;
    Color levelNotchEmpty;
    /// For the last notch.
    Color maxLevelNotchFilled;
    Color maxLevelNotchEmpty;
};

}  // namespace kerfu
