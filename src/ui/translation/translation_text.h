#pragma once

#include <map>

#include "engine/scene/component.h"

namespace kerfu {

/// Shows a key's text on the label of its object, and follows patches to the table.
class TranslationText : public Component {
public:
    enum class TextCase { None, Upper, Lower };

    static void Declare(Fields<TranslationText>& type);

    void UpdateText();

    std::string key;
    TextCase textCase = TextCase::None;

private:
    void OnEnable() override;
    void OnStart() override;
    Routine UpdateOnceGlobalExists();
};

/// Scales its label's font in every language but English.
class TranslationFontSize : public Component {
public:
    static void Declare(Fields<TranslationFontSize>& type);

    float scale = 1;

private:
    void OnStart() override;
};

/// Fonts that stand in for others, by their names in fonts.json.
struct TranslationSwapperDatabase {
    static void Declare(Fields<TranslationSwapperDatabase>& type);

    /// The font itself when it has no replacement.
    static std::string GetSwappedFont(const std::string& font);

    std::map<std::string, std::string> replacements;
};

}  // namespace kerfu
