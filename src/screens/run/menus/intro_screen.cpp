#include "screens/run/menus/intro_screen.h"

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/player_costume.h"
#include "online/analytics/analytics.h"

namespace kerfu {
namespace {

/// Seconds. The touch that started the run must not skip its intro.
constexpr float INPUT_GUARD = 0.25f;

bool HasWatchedCutscene() {
    return GameData::GetFlag(GameData::GameFlag::WatchedCutscene);
}

void StopBetweenTimer() {
    const std::optional<double> start = std::exchange(GameManager::betweenTimer, {});
    if (!start) return;
    const double seconds = BraskenGlobal::betweenLast = Time::Real() - *start;
    BraskenGlobal::betweenLong = std::max(BraskenGlobal::betweenLong, seconds);
    BraskenGlobal::betweenShort = std::min(BraskenGlobal::betweenShort, seconds);
}

}  // namespace

KERFU_COMPONENT(IntroScreen);

void IntroScreen::Declare(Fields<IntroScreen>& type) {
    type.Field("introCharacterCostume", &IntroScreen::introCharacterCostume);
}

void IntroScreen::OnEnable() {
    inputCheckDelay = INPUT_GUARD;
    introCharacterCostume->SetSceneLimbFilters();
    introCharacterCostume->ApplySavedCostume();
    Analytics::StartRun();
    Object()->Require("FingerTap")->SetActive(HasWatchedCutscene());
    StopBetweenTimer();
}

void IntroScreen::OnUpdate() {
    if (inputCheckDelay > 0) {
        inputCheckDelay -= Time::Delta();
    } else if ((!Input::Touches().empty() && HasWatchedCutscene()) || BackPressed()) {
        SkipIntro();
    }
}

void IntroScreen::SkipIntro() {
    Analytics::SkipIntro();
    GameManager::instance->StartGame(/*shouldFade=*/true);
}

}  // namespace kerfu
