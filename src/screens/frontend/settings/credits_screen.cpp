/*
 * Shows the credits with their own music and swaps the English headings in the label for
 * translated ones. The swap runs once, in ScreenAwake, since it searches for the English text that
 * it overwrites. Both the exit button and the back key end in Leave.
 */
#include "screens/frontend/settings/credits_screen.h"

#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

// A heading that contains another comes before it. Besides the headings, the one line that
// says who made the game's pictures and sounds is words rather than names.
constexpr std::pair<std::string_view, std::string_view> HEADINGS[] = {
    {"credits.createdby", "Created By"},
    {"credits.generalmanager", "General Manager"},
    {"credits.associateproducers", "Associate Producers"},
    {"credits.producers", "Producers"},
    {"credits.leaddesigner", "Game Director"},
    {"credits.leadprogrammer", "Technical Director"},
    {"credits.leadartist", "3D Environment Artist & Level Design"},
    {"credits.programming", "Programming"},
    {"credits.3dart", "3D Art"},
    {"credits.social", "Social Media"},
    {"credits.animation", "Animation"},
    {"credits.audio", "Audio"},
    {"credits.concept", "2D Art & Concept"},
    {"credits.fonts", "Fonts"},
    {"credits.libraries", "Libraries"},
    {"credits.ownwork", "Made from recipes by the game's own tools"},
};

}  // namespace

KERFU_COMPONENT(CreditsScreen);

void CreditsScreen::ScreenAwake() {
    AssignButtonListener(Object(), "Exit", [this] { Leave(); });
    LocalizeCredits();
}

// Replaces each occurrence of a heading and goes on searching behind the inserted text, so a
// translation that contains its own heading is not replaced over and over. The search is
// case-sensitive and needs the label's exact wording. "Associate Producers" has to be done before
// "Producers", or its second word would be swapped on its own.
void CreditsScreen::LocalizeCredits() {
    auto& label = *Object()->Require<Label>("Text (1)/Credits");
    std::string text = label.Text();
    for (const auto& [key, heading] : HEADINGS) {
        const std::string translated = Translation::Get(key);
        for (size_t at = 0; (at = text.find(heading, at)) != std::string::npos;
             at += translated.size()) {
            text.replace(at, heading.size(), translated);
        }
    }
    label.SetText(text);
}

void CreditsScreen::OnEnable() {
    AudioManager::instance->PlayCreditsMusic();
    CommonScreen::instance->ShowCoins(false);
    CommonScreen::instance->ShowPrizeWheelButton(false);
}

void CreditsScreen::OnUpdate() {
    if (BackPressed()) Leave();
}

// The music started in OnEnable is stopped here, so a new way out of this screen should go through
// Leave as well.
void CreditsScreen::Leave() {
    AudioManager::Play(SoundType::UI_Button_Back);
    CaveScreenManager::instance->GoToScreen(CaveScreenManager::Screen::SettingsScreen);
    AudioManager::instance->StopMusic();
}

}  // namespace kerfu
