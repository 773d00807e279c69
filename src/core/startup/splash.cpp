/*
 * Runs the start-up steps in a routine and lets the next scene in once its load is under way and
 * the animation has ended. Either may happen first, so animComplete and sceneLoad carry the state
 * between StartUp and LoadNextScene. The object survives the load and destroys itself when a scene
 * other than 0 arrives.
 */
#include "core/startup/splash.h"

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/fields.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/age_entry.h"
#include "online/analytics/marlok_crashlytics.h"
#include "world/world_builder.h"

namespace kerfu {

KERFU_COMPONENT(Splash);

void Splash::Declare(Fields<Splash>& type) {
    type.Field("nextScene", &Splash::nextScene).Method("LoadNextScene", &Splash::LoadNextScene);
}

void Splash::OnCreate() {
    animator = Object()->Require<Animator>();
    animator->SetEnabled(false);
    Scenes::KeepAcrossLoads(Object());
    Listen(Scenes::onLoaded, [this](int scene) {
        if (scene == 0) return;
        // The backdrop never shows again.
        Graphic::LetPicturesGo(*Object());
        Object()->Destroy();
    });
}

void Splash::OnStart() {
    StartRoutine(StartUp());
}

Routine Splash::StartUp() {
    co_await MarlokCrashlytics::InitSystem();
    GameManager::LoadGameData();
    co_await NextFrame();
    BraskenGlobal::Create();
    co_await NextFrame();

    // Without an age entry the animation covers the preloading; otherwise it waits until the entry
    // has closed.
    if (!AgeEntry::TryToShow()) StartAnimation();
    co_await WorldBuilder::PreloadAsync(false);
    sceneLoad = Scenes::Load(nextScene);
    // If the animation ended before this load existed, LoadNextScene could only set the flag,
    // which is applied here.
    sceneLoad->allowActivation = animComplete;

    while (AgeEntry::CurrentlyShowing()) co_await NextFrame();
    StartAnimation();
    Global::instance->Object()->Add<AdMediation>();
}

void Splash::StartAnimation() {
    animator->SetEnabled(true);
}

void Splash::LoadNextScene() {
    animComplete = true;
    if (sceneLoad) sceneLoad->allowActivation = true;
}

}  // namespace kerfu
