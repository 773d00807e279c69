/*
 * Puts translated texts on labels, adapts font sizes and looks up replacement fonts.
 * TranslationText writes its label once Global::instance exists and again whenever a patch changes
 * the table, both through UpdateText. TranslationFontSize acts once at the start and then turns
 * itself off.
 */
#include "ui/translation/translation_text.h"

#include "core/global.h"
#include "engine/canvas/label.h"
#include "engine/canvas/text/utf8.h"
#include "engine/scene/fields.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

/// Real seconds.
constexpr float GLOBAL_POLL_INTERVAL = 0.1f;

}  // namespace

KERFU_COMPONENT(TranslationText);
KERFU_COMPONENT(TranslationFontSize);

void TranslationText::Declare(Fields<TranslationText>& type) {
    type.Field("key", &TranslationText::key)
        .Field("textCase", &TranslationText::textCase)
        .Method("UpdateText", &TranslationText::UpdateText);
}

void TranslationText::OnEnable() {
    ListenWhileEnabled(Translation::onUpdateTranslationTable, &TranslationText::UpdateText);
}

void TranslationText::OnStart() {
    StartRoutine(UpdateOnceGlobalExists());
}

// If the object is there already, the loop is skipped. An earlier lookup could miss the further
// tables and show the bare key.
Routine TranslationText::UpdateOnceGlobalExists() {
    // The app-wide object says which tables there are.
    while (!Global::instance) co_await RealSeconds(GLOBAL_POLL_INTERVAL);
    UpdateText();
}

void TranslationText::UpdateText() {
    auto* label = Object()->Get<Label>();
    // Without a key the label keeps the text it has.
    if (!label || key.empty()) return;
    const std::string text = Translation::Get(key);
    label->SetText(textCase == TextCase::Upper   ? ToUpperUtf8(text)
                   : textCase == TextCase::Lower ? ToLowerUtf8(text)
                                                 : text);
}

void TranslationFontSize::Declare(Fields<TranslationFontSize>& type) {
    type.Field("scale", &TranslationFontSize::scale);
}

void TranslationFontSize::OnStart() {
    auto* label = Object()->Get<Label>();
    // Works on the label's present size, so a second run would scale it twice. The result loses
    // its fraction: 24 at a scale of 0.9 is 21.6 and becomes 21.
    if (label && !Translation::IsEnglish())
        label->SetFontSize(std::trunc(scale * label->FontSize()));
    SetEnabled(false);
}

void TranslationSwapperDatabase::Declare(Fields<TranslationSwapperDatabase>& type) {
    type.Field("replacements", &TranslationSwapperDatabase::replacements);
}

std::string TranslationSwapperDatabase::GetSwappedFont(const std::string& font) {
    // Loaded at the first call and kept for all later ones.
    static const auto DATABASE =
        Resources::Require<TranslationSwapperDatabase>("Common/TranslationSwapperDatabase");
    // Looks one step far: if A is replaced by B and B by C, asking for A gives B.
    const auto found = DATABASE->replacements.find(font);
    return found == DATABASE->replacements.end() ? font : found->second;
}

}  // namespace kerfu
