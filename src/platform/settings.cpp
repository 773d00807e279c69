/*
 * Keeps two JSON trees: the settings as packaged, and a copy on which overrides are merged. Load
 * fills both and then applies the data folder's file, if there is one. Lookups read the merged
 * tree and throw when a key is missing, while masked keys can fall back to the packaged tree.
 */
#include "platform/settings.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/storage.h"

namespace kerfu {
namespace {

constexpr const char* FILE_NAME = "settings.json";

// Null until Load has run, and until then every lookup throws.
Json settings;
/// As the build has them, before any override.
Json packaged;

// Combines the two halves by XOR. The buffer starts as zeros, so the first pass copies one half
// and the second unmasks it: 5A with 0F gives 55. The key is looked up at the top level, not as a
// dotted path.
std::optional<Bytes> UnmaskKey(const Json& from, std::string_view key) {
    constexpr size_t KEY_SIZE = 32;
    Bytes unmasked(KEY_SIZE);
    for (const char* half : {"maskedKey", "keyMask"}) {
        const auto found = from.find(key);
        if (found == from.end() || !found->is_object()) return std::nullopt;
        const auto text = found->find(half);
        if (text == found->end() || !text->is_string()) return std::nullopt;
        const auto bytes = FromHex(text->get<std::string>());
        if (!bytes || bytes->size() != KEY_SIZE) return std::nullopt;
        std::ranges::transform(unmasked, *bytes, unmasked.begin(), std::bit_xor());
    }
    return unmasked;
}

void Merge(Json& target, const Json& overrides) {
    for (const auto& [key, value] : overrides.items()) {
        const auto known = target.find(key);
        // Overrides can change values but not add keys or change types, so the getters still find
        // what they expect. Whole and fractional numbers are different types: 5.5 can't replace 5.
        // A refused entry is skipped and the rest still apply.
        if (known == target.end() || known->type() != value.type()) {
            Log::Warning("{}: \"{}\" is unknown or of the wrong type", FILE_NAME, key);
        } else if (value.is_object()) {
            // Objects merge key by key, so an override need only name what it changes; an array is
            // replaced whole.
            Merge(*known, value);
        } else {
            *known = value;
        }
    }
}

}  // namespace

void Settings::Load() {
    const auto file = DataNode::Open(FILE_NAME);
    if (!file) throw ResourceError("the game's resources are missing (no settings.json)");
    packaged = file->Raw();
    settings = packaged;
    if (const auto text = ReadTextFile(Storage::dataFolder / FILE_NAME)) Override(*text);
}

void Settings::Override(std::string_view text) {
    if (const auto overrides = ParseJson(text); overrides && overrides->is_object()) {
        Merge(settings, *overrides);
    } else {
        Log::Warning("the {} in the data folder is not a JSON object and is ignored", FILE_NAME);
    }
}

std::string Settings::GetString(std::string_view key) {
    return Get(key).get<std::string>();
}

bool Settings::GetBool(std::string_view key) {
    return Get(key).get<bool>();
}

Bytes Settings::GetMaskedKey(std::string_view key) {
    if (auto unmasked = UnmaskKey(settings, key)) return std::move(*unmasked);
    static std::set<std::string, std::less<>> warned;
    // Warns once for each key, however often it is asked for.
    if (warned.emplace(key).second) {
        Log::Warning(
            "{}: \"{}\" is not two halves of 32 hexadecimal bytes; the built-in key is used",
            FILE_NAME, key);
    }
    return GetBuiltInMaskedKey(key);
}

Bytes Settings::GetBuiltInMaskedKey(std::string_view key) {
    if (auto unmasked = UnmaskKey(packaged, key)) return std::move(*unmasked);
    throw ResourceError(fmt::format("the packaged {} has no good \"{}\"", FILE_NAME, key));
}

const Json& Settings::Get(std::string_view key) {
    std::string path = fmt::format("/{}", key);
    // Turns a dotted key into a JSON pointer: "a.b" becomes "/a/b".
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    if (!settings.contains(pointer)) {
        throw ResourceError(fmt::format("{} has no \"{}\"", FILE_NAME, key));
    }
    // A reference into the merged tree, so it should be read before another Load or Override.
    return settings.at(pointer);
}

}  // namespace kerfu
