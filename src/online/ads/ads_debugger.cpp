/*
 * Debug mode is a static flag, which Init copies to the object, its panel and its text. Each
 * update rewrites the text from the last result, the last error and the report from `getText`, and
 * the two test methods ask for an ad.
 */
#include "online/ads/ads_debugger.h"

#include "core/game_manager.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"

namespace kerfu {

KERFU_COMPONENT(AdsDebugger);

void AdsDebugger::Declare(Fields<AdsDebugger>& type) {
    type.Method("TryPlayInterstitial", &AdsDebugger::TryPlayInterstitial)
        .Method("TryPlayRewarded", &AdsDebugger::TryPlayRewarded);
}

void AdsDebugger::OnCreate() {
    legacyText = Object()->Find<Label>("Text");
    buttonPanel = Object()->Find("ButtonPanel");
    instance = this;
}

void AdsDebugger::SetDebugMode(bool on) {
    debugMode = on;
    if (instance) instance->Init();
}

// Also runs from OnEnable, so an object enabled while debug mode is off switches itself off again.
void AdsDebugger::Init() {
    if (buttonPanel) buttonPanel->SetActive(debugMode);
    if (legacyText) legacyText->Object()->SetActive(debugMode);
    Object()->SetActive(debugMode);
}

void AdsDebugger::OnUpdate() {
    if (!getText || !legacyText) return;
    legacyText->SetText(lastInterResult + "\n" + lastError + "\n\n" + getText());
}

void AdsDebugger::TryPlayInterstitial() {
    AdConfiguration::ProcessInterstitial(true, true);
    StartRoutine(AdConfiguration::TryShowInterstitial());
}

void AdsDebugger::TryPlayRewarded() {
    // Muting is the caller's task; UnmuteGame goes in as `onClosed`, which doesn't depend on a
    // reward.
    GameManager::MuteGame();
    AdMediation::ShowRewardedVideo({}, GameManager::UnmuteGame, "test-reward", "test", 1);
}

}  // namespace kerfu
