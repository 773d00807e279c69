/*
 * Draws a bar of notches for each skill and sells upgrades through a popup. A click fills the
 * popup and shows it; its answer leads to Upgrade, which takes the coins, adds the level and
 * redraws the bars. Levels are read from PlayerSkillSet at each redraw, so the screen holds no
 * copy that could go stale.
 */
#include "screens/frontend/tabs/skills_screen.h"

#include "core/data/player_skill_set.h"
#include "core/remote/cloud_values.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/cave/cave_idle_controller.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/home_screen.h"
#include "screens/frontend/wares.h"
#include "ui/screens/popup_dialog.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

// The popup's result that means a purchase; any other closes it without one.
constexpr int BUY = 1;

const PlayerSkillSet& Skills() {
    return PlayerSkillSet::Instance();
}

bool IsMaxed(SkillType skill) {
    // The lower limit wins: a skill with maxLevels 3 is maxed at 3, one with 8 at MAX_UPGRADES,
    // which is 5.
    const int cap = std::min(Skills().GetSkill(skill).maxLevels, SkillsScreen::MAX_UPGRADES);
    return Skills().GetSkillLevel(skill) >= cap;
}

void ShowBank(bool on) {
    CommonScreen::instance->ShowCoins(on);
    CommonScreen::instance->ShowPrizeWheelButton(on);
}

}  // namespace

KERFU_COMPONENT(SkillsScreen);

void SkillsScreen::Declare(Fields<SkillsScreen>& type) {
    type.Field("levelNotchFilled", &SkillsScreen::levelNotchFilled)
        .Field("levelNotchEmpty", &SkillsScreen::levelNotchEmpty)
        .Field("maxLevelNotchFilled", &SkillsScreen::maxLevelNotchFilled)
        .Field("maxLevelNotchEmpty", &SkillsScreen::maxLevelNotchEmpty);
}

void SkillsScreen::ScreenAwake() {
    for (const auto& skill : Skills().skillTypes) {
        SceneObject& bar = Bar(skill.type);
        bar.Require<Image>("Icon/Image")->SetSprite(skill.icon);
        bar.Require<Label>("Header/Text")->SetText(Skills().GetSkillLabel(skill.type));
        AssignButtonListener(&bar, ".", [this, type = skill.type] { OnSkillClicked(type); });
    }
}

void SkillsScreen::OnEnable() {
    HomeScreen::instance->SetDefaultPlayAction();
    ListenWhileEnabled(CommonScreen::onCoinBalanceChanged, [this](int, int) { UpdateBars(); });
    UpdateBars();
}

// Relies on the children of StatBars following the numeric order of SkillType: value 0 is child 1,
// value 1 is child 2.
SceneObject& SkillsScreen::Bar(SkillType skill) const {
    return *Object()
                ->Require("StatBars")
                ->Child(1 + static_cast<int>(skill));  // After the heading.
}

void SkillsScreen::UpdateBars() {
    for (const auto& skill : Skills().skillTypes) {
        SceneObject& bar = Bar(skill.type);
        const int level = Skills().GetSkillLevel(skill.type);
        for (int index = 0; SceneObject * notch : bar.Require("Level/Notches")->Children()) {
            // Must be worked out before SetColor below, which moves index on. At level 3, notches
            // 0 to 2 are filled; notch 4 takes the colours for the last one.
            const bool isLast = index >= MAX_UPGRADES - 1;
            const Color filled = isLast ? maxLevelNotchFilled : levelNotchFilled;
            const Color empty = isLast ? maxLevelNotchEmpty : levelNotchEmpty;
            notch->Require<Graphic>()->SetColor(index++ < level ? filled : empty);
        }
        bar.Require("Upgrade")->SetActive(!IsMaxed(skill.type));
        bar.Require("Maxed")->SetActive(IsMaxed(skill.type));
        ShowPrice(*bar.Require<Label>("Upgrade/Text"), CloudValues::SkillUpgradeCost());
    }
}

void SkillsScreen::OnSkillClicked(SkillType skill) {
    AudioManager::Play(SoundType::UI_Select);
    // A maxed skill still clicks, but opens no popup.
    if (IsMaxed(skill)) return;
    // The price is read once and captured, so the player pays what the popup showed even if the
    // cloud value changes while it is open.
    const int price = CloudValues::SkillUpgradeCost();
    auto& dialog = *Object()->Require<PopupDialog>("SkillUpgradePopup");
    SceneObject& message = *dialog.Object()->Require("Panel/Message");
    message.Require<Label>("Header/Text")->SetText(Skills().GetSkillLabel(skill));
    message.Require<Label>("Description")
        ->SetText(Translation::Get(Skills().GetSkill(skill).description));
    message.Require<Label>("Level/Text")
        ->SetText(Translation::Format("cave.upgrades.level", Skills().GetSkillLevel(skill),
                                      MAX_UPGRADES));
    message.Require<Image>("Icon/Image")->SetSprite(Skills().GetSkill(skill).icon);
    ShowPrice(*message.Require<Label>("Buy/Label"), price);

    ShowBank(false);
    dialog.Show(Guarded(this, [=, this](int result) {
        // Runs for every answer, so the coins and the wheel button return after a cancel too, and
        // before a purchase is tried.
        ShowBank(true);
        if (result == BUY) Upgrade(skill, price);
    }));
}

void SkillsScreen::Upgrade(SkillType skill, int price) {
    // A failed payment leaves the level and the bars as they were.
    if (!CommonScreen::instance->TryToBuy(price, "SkillsScreen")) return;
    AudioManager::Play(SoundType::UI_Select);
    Skills().AddSkillLevel(skill);
    // Needed after AddSkillLevel: a redraw set off by the coin balance alone could come before the
    // new level and show the old one.
    UpdateBars();
    CaveScreenManager::instance->charIdleController->PlayUpgradeReaction();
    Analytics::SkillUpgraded(static_cast<int>(skill));
}

}  // namespace kerfu
