/*
 * Shows the developer's console and lets its buttons start a run from their own axiom. A press
 * stores the axiom, fades out, saves and loads the main scene with its title skipped.
 */
#include "core/debug/ui_dev_console.h"

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "ui/screens/fader.h"
#include "ui/screens/screen_manager.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

constexpr float FADE_SECONDS = 0.3f;

}  // namespace

KERFU_COMPONENT(UIDevConsole);
KERFU_COMPONENT(UIDevAxiomButton);

void UIDevConsole::Declare(Fields<UIDevConsole>& type) {
    type.Method("OnClick_Close", &UIDevConsole::OnClick_Close);
}

void UIDevConsole::Show(bool isOpen) {
    // Looks the console up under the canvas when its OnCreate has not set the instance yet.
    if (!instance) instance = ScreenManager::canvas->Object()->Require<UIDevConsole>("DevConsole");
    instance->Object()->SetActive(isOpen);
}

void UIDevAxiomButton::Declare(Fields<UIDevAxiomButton>& type) {
    type.Field("axiom", &UIDevAxiomButton::axiom).Method("OnClick", &UIDevAxiomButton::OnClick);
}

void UIDevAxiomButton::OnClick() {
    // Held in a static, so the choice outlives the scene load below.
    WorldBuilder::axiom = axiom;
    Fader::instance->FadeOut(FADE_SECONDS, true, [] {
        GameData::Save();
        // GameManager::OnStart reads this in the new scene, so it has to be set before the load.
        // The intro still plays unless bSkipIntro is set too.
        GameManager::bSkipToGame = true;
        Scenes::Load(GameManager::MAIN_SCENE);
    });
}

}  // namespace kerfu
