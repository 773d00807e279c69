#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "ui/translation/composite_format.h"

namespace kerfu {

/// Every text that the player sees, by key, in the language of the device. The packaged tables are
/// patched from the documents that the master configuration names.
class Translation {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Chosen on first use, and fixed from then on.
    static const std::string& Language();
    static bool IsEnglish() { return Language() == "en"; }
    static std::vector<std::string> GetValidLanguages();
    /// The code for a system language such as "pt_BR"; "en" unless it is among the valid ones.
    static std::string ChooseLanguage(std::string_view systemLanguage);

    /// Falls back to English, and then to the key itself.
    static std::string Get(std::string_view key);
    /// In the current language itself.
    static bool Has(std::string_view key);
    /// Translates the key behind the prefix "t9n:", and leaves any other text as it is.
    static std::string Str(std::string_view input);

    /// `Get`, with "{0}", "{1:N0}" and so on filled in; see `CompositeFormat`.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
        return CompositeFormat(Get(key), arguments, Culture::Of(Language()));
    }

    /// A table or a patch of one: a JSON object of texts. Nothing for a text that is no JSON
    /// object; members that are not texts are skipped.
    static std::optional<Table> ParseTable(std::string_view text);
    /// All packaged texts of a language.
    static Table LoadTranslationTable(const std::string& language);
    /// Merges, and says whether anything was added or changed.
    static bool UpdateTranslationTable(const Table& newTable, Table& oldTable);

    /// Fetches a patch manifest and the tables it lists, and merges them when all have come.
    static void PatchFrom(const std::string& manifestAddress);

    static inline Event<> onUpdateTranslationTable;

private:
    Translation();
    static Translation& Instance();

    void BuildTranslationTable();
    void PatchTranslationTable();
    void OnManifest(const std::string& address, const std::optional<std::string>& text);
    void ApplyPatches(const std::vector<std::string>& documents);
    void GiveUpPatching();

    std::string language;
    Table lookupTable;
    Table englishTable;
    DateTime patchContentExpires;
    bool hasAllTables = false;
    bool patching = false;
};

}  // namespace kerfu
