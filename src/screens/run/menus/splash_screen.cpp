#include "screens/run/menus/splash_screen.h"

#include "core/android/marlok_haptic.h"
#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "online/analytics/analytics.h"
#include "platform/settings.h"
#include "ui/translation/translation.h"

namespace kerfu {

KERFU_COMPONENT(SplashScreen);

void SplashScreen::Declare(Fields<SplashScreen>& type) {
    type.Field("updateLock", &SplashScreen::updateLock);
}

void SplashScreen::ScreenAwake() {
    if (std::exchange(isFirstLoad, false)) Analytics::GameSplash();
    AssignButtonListener(Object(), "Button", [this] { StartPressed(); });
    AssignButtonListener(updateLock, "Button", BraskenGlobal::GoToStore);
}

void SplashScreen::OnUpdate() {
    // The verdict comes over the network, and may be later than the title.
    if (GameManager::gameVersionLocked && !updateLock->IsActiveSelf()) ShowUpdateLock();
    if (IsInteractionEnabled() && BackPressed()) Global::AndroidQuit();
}

void SplashScreen::OnDisable() {
    // Once a run begins, the title shows again only in a scene loaded anew.
    Graphic::LetPicturesGo(*Object());
}

void SplashScreen::StartPressed() {
    EnableInteraction(false);
    GameManager::instance->StartGameFlow(/*skipIntro=*/false, /*shouldFade=*/true);
    MarlokHaptic::Long();
}

void SplashScreen::ShowUpdateLock() {
    updateLock->Require<Label>("version")->SetText(
        Translation::Format("common.version", Settings::GetString("app.version")));
    updateLock->SetActive(true);
}

}  // namespace kerfu
