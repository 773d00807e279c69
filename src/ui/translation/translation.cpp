/*
 * Finds texts by key, first in the table of the device's language and then in an English one, and
 * keeps the first of them current with downloaded patches. Static calls such as Get go through
 * Instance, which builds the tables, builds them again when Global::instance has appeared, and
 * starts a patch round when the last one has expired. A round goes from the cloud config to a
 * manifest and then to a table for each address listed there, and ends in ApplyPatches or
 * GiveUpPatching. The patching flag spans the round, so that lookups made meanwhile don't start a
 * second one.
 */
#include "ui/translation/translation.h"

#include <algorithm>
#include <ranges>

#include <nlohmann/json.hpp>

#include "core/global.h"
#include "engine/assets/resources.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "online/cache/download_cache.h"
#include "online/config/cloud_config.h"
#include "platform/device.h"

namespace kerfu {
namespace {

constexpr std::string_view KEY_PREFIX = "t9n:";
constexpr std::array LANGUAGE_CODES = {"en", "cs", "zh-CN", "ja",    "fr", "de",
                                       "ko", "it", "ru",    "zh-TW", "sv", "da",
                                       "vi", "id", "th",    "es",    "no", "pt-PT"};
constexpr std::chrono::hours RETRY_DELAY{1};
// The least time that a manifest counts as fresh, even if its cache entry is missing or has
// expired.
constexpr std::chrono::minutes MIN_PATCH_LIFE{5};

DownloadCache& Cache() {
    static DownloadCache cache("translations", false, -1, false);
    return cache;
}

/// Empty for a language that the game has no code for.
std::string CodeOf(std::string_view systemLanguage) {
    // Cuts region and encoding: "de_AT.UTF-8" becomes "de". Without a separator the whole string
    // stays.
    const std::string_view base = systemLanguage.substr(0, systemLanguage.find_first_of("_-.@"));
    const auto mentions = [&](std::initializer_list<std::string_view> tags) {
        return std::ranges::any_of(tags,
                                   [&](auto tag) { return systemLanguage.find(tag) != tag.npos; });
    };
    // The script outranks the region, so "zh-Hans-HK" is zh-CN although it mentions HK. A bare
    // "zh" passes all three lines and, not being in the list, ends as an empty code.
    if (base == "zh" && mentions({"Hans"})) return "zh-CN";
    if (base == "zh" && mentions({"Hant", "TW", "HK", "MO"})) return "zh-TW";
    if (base == "zh" && mentions({"CN", "SG"})) return "zh-CN";
    if (base == "pt") return "pt-PT";
    if (base == "nb" || base == "nn") return "no";
    return std::ranges::count(LANGUAGE_CODES, base) > 0 ? std::string(base) : "";
}

/// Later folders override earlier ones.
std::vector<std::string> TableFolders() {
    const std::string common = "Common/Translation/";
    const std::string game = Global::ResourceRoot() + "/Translation/";
    std::vector folders = {common, game};
    // Further folders are known only through the app-wide object; until it exists, the two fixed
    // ones have to do.
    if (!Global::instance) return folders;
    for (const std::string& name : Global::instance->GetAdditionalCommonTranslationFiles()) {
        folders.push_back(common + name + "/");
    }
    for (const std::string& name : Global::instance->GetAdditionalTranslationFiles()) {
        folders.push_back(game + name + "/");
    }
    return folders;
}

}  // namespace

// Nothing called from here may use Instance, whose static object is still under construction.
Translation::Translation() : language(ChooseLanguage(Device::Get().Language())) {
    BuildTranslationTable();
}

void Translation::BuildTranslationTable() {
    // Remembers whether the further folders could be asked for, so that Instance knows if it must
    // build again.
    hasAllTables = Global::instance;
    lookupTable = LoadTranslationTable(language);
    // For English the fallback stays empty, as it would only repeat lookupTable.
    if (language != "en") englishTable = LoadTranslationTable("en");
}

Translation& Translation::Instance() {
    static Translation instance;
    // The app-wide object names further tables and runs the downloads.
    if (!Global::instance) return instance;
    if (!instance.hasAllTables) instance.BuildTranslationTable();
    if (!instance.patching && Time::UtcNow() > instance.patchContentExpires) {
        instance.PatchTranslationTable();
    }
    return instance;
}

const std::string& Translation::Language() {
    return Instance().language;
}

std::vector<std::string> Translation::GetValidLanguages() {
    const auto list = Resources::ReadText("ValidLanguages.txt");
    if (!list) return {LANGUAGE_CODES.begin(), LANGUAGE_CODES.end()};
    std::vector<std::string> codes;
    // Codes are taken as they stand between the commas. A space after a comma would become part of
    // the code and keep it from matching.
    for (const auto code : *list | std::views::split(','))
        codes.emplace_back(code.begin(), code.end());
    return codes;
}

std::string Translation::ChooseLanguage(std::string_view systemLanguage) {
    const std::string code = CodeOf(systemLanguage);
    return !code.empty() && std::ranges::count(GetValidLanguages(), code) > 0 ? code : "en";
}

std::string Translation::Get(std::string_view key) {
    const Translation& self = Instance();
    // An entry with an empty text counts as found, so it hides the English one.
    for (const Table* table : {&self.lookupTable, &self.englishTable}) {
        if (const auto found = table->find(key); found != table->end()) return found->second;
    }
    return std::string(key);
}

bool Translation::Has(std::string_view key) {
    return Instance().lookupTable.contains(key);
}

std::string Translation::Str(std::string_view input) {
    return input.starts_with(KEY_PREFIX) ? Get(input.substr(KEY_PREFIX.size()))
                                         : std::string(input);
}

std::optional<Translation::Table> Translation::ParseTable(std::string_view text) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    Table table;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string()) table[key] = value.get<std::string>();
    }
    return table;
}

Translation::Table Translation::LoadTranslationTable(const std::string& language) {
    Table table;
    for (const std::string& folder : TableFolders()) {
        // A table is the file named after its language, and the topics in the folder of that name.
        std::vector<std::string> paths = Resources::List(folder + language, ".json");
        // The language's own file goes first, so a topic file wins where both have the same key.
        paths.insert(paths.begin(), folder + language);
        for (const std::string& path : paths) {
            const auto text = Resources::ReadText(path + ".json");
            if (!text) continue;
            const auto part = ParseTable(*text);
            // A broken file is logged and passed over; the others still load.
            if (!part) Log::Error("{}.json is not a translation table", path);
            if (part) UpdateTranslationTable(*part, table);
        }
    }
    return table;
}

bool Translation::UpdateTranslationTable(const Table& newTable, Table& oldTable) {
    bool changed = false;
    for (const auto& [key, text] : newTable) {
        const auto [entry, added] = oldTable.try_emplace(key);
        // A new key starts with an empty text, so without `added` a new entry whose text is empty
        // would go unnoticed. Merging the same table twice gives true and then false.
        changed |= std::exchange(entry->second, text) != text || added;
    }
    return changed;
}

void Translation::PatchTranslationTable() {
    // Set before the request, because PatchFrom calls Instance: if the config is answered at once,
    // an unset flag would start another round from inside this one.
    patching = true;
    CloudConfig::GetCurrent([this](const auto& config) {
        if (config && !config->translationPatchConfigUri.empty()) {
            PatchFrom(config->translationPatchConfigUri);
        } else {
            GiveUpPatching();
        }
    });
}

void Translation::PatchFrom(const std::string& manifestAddress) {
    Translation& self = Instance();
    self.patching = true;
    Cache().FetchText(manifestAddress, [&self, manifestAddress](std::optional<std::string> text) {
        self.OnManifest(manifestAddress, text);
    });
}

void Translation::OnManifest(const std::string& address, const std::optional<std::string>& text) {
    // A failed download is read as empty text and ends as a null value, in which find meets
    // nothing, so it takes the same way out as a manifest without "Tables".
    const Json manifest = ParseJson(text.value_or("")).value_or(Json());
    const auto tables = manifest.find("Tables");
    if (tables == manifest.end() || !tables->is_array()) return GiveUpPatching();
    const auto info = Cache().GetFileInfo(address, true);
    // With an expiry an hour ahead the next round waits that hour; with one in the past it waits
    // five minutes, where otherwise the next lookup after this round could start a new one.
    patchContentExpires =
        std::max(info ? info->expiry : DateTime(), Time::UtcNow() + MIN_PATCH_LIFE);

    // Tables may arrive at once and in any order; the extra count is this function's own.
    const auto documents = std::make_shared<std::vector<std::string>>(tables->size());
    // Guards against fetches that are answered at once. With two such tables the count goes 1, 2,
    // 1, 2, 1, and only the last countDown brings it to 0; starting from 0, the first answer would
    // apply the patches too early.
    const auto pending = std::make_shared<int>(1);
    const auto countDown = [this, documents, pending] {
        if (--*pending == 0) ApplyPatches(*documents);
    };
    for (size_t slot = 0; slot < tables->size(); ++slot) {
        const auto* base = (*tables)[slot].get_ptr<const std::string*>();
        // A skipped entry isn't counted, and its slot stays empty, which ApplyPatches passes over
        // like a failed download.
        if (!base || base->empty()) continue;
        ++*pending;
        Cache().FetchText(*base + "/" + language + ".json", [=](std::optional<std::string> table) {
            (*documents)[slot] = table.value_or("");
            countDown();
        });
    }
    countDown();
}

void Translation::ApplyPatches(const std::vector<std::string>& documents) {
    bool changed = false;
    // Runs in the order of the manifest, whatever order the answers came in, so a later table
    // wins. Keys that no patch names keep their text, and englishTable isn't patched.
    for (const std::string& document : documents) {
        if (const auto table = ParseTable(document)) {
            changed |= UpdateTranslationTable(*table, lookupTable);
        }
    }
    patching = false;
    // Raised after the last merge, so listeners that look up their text again read the finished
    // table.
    if (changed) onUpdateTranslationTable.Raise();
}

void Translation::GiveUpPatching() {
    // Without this pause, the next lookup would ask again straight after a failure. The texts
    // loaded so far stay in use.
    patchContentExpires = Time::UtcNow() + RETRY_DELAY;
    patching = false;
}

}  // namespace kerfu
