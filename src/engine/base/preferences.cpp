/*
 * Holds the preferences as a map of JSON values, read from the file at first use and written back
 * whole by `Save`. Getters and setters go through the same map, and the `unsaved` flag records
 * whether it has changed since the last read or successful write.
 */
#include "engine/base/preferences.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/storage.h"

namespace kerfu {
namespace {

bool unsaved = false;

std::filesystem::path FilePath() {
    return Storage::dataFolder / "preferences.json";
}

/// By name, so that a lookup does not go through them all.
using Values = std::map<std::string, Json, std::less<>>;

// When the file yields no JSON object, the map is empty and the getters return their fallbacks.
Values Read() {
    Values read;
    const auto stored = ParseJson(ReadTextFile(FilePath()).value_or(""));
    if (stored && stored->is_object()) {
        for (const auto& [key, value] : stored->items()) read.insert_or_assign(key, value);
    }
    return read;
}

// Empty until first asked for, because the data folder is set only once the program runs.
std::optional<Values> values;

Values& Stored() {
    if (!values) values = Read();
    return *values;
}

const Json* Find(std::string_view key) {
    const auto found = Stored().find(key);
    return found == Stored().end() ? nullptr : &found->second;
}

void Set(std::string_view key, Json value) {
    const auto [stored, added] = Stored().try_emplace(std::string(key));
    // A new key counts as a change even before its value is compared. Setting 5 over 5 changes
    // nothing, and `|=` keeps the mark of an earlier change.
    unsaved |= added || stored->second != value;
    stored->second = std::move(value);
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Find(key) != nullptr;
}

void Preferences::Remove(std::string_view key) {
    if (const auto found = Stored().find(key); found != Stored().end()) {
        Stored().erase(found);
        unsaved = true;
    }
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* found = Find(key);
    // A number stored as 3.0 is not an integer to the JSON library, so it reads as the fallback.
    return found && found->is_number_integer() ? found->get<int>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* found = Find(key);
    return found && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Reload() {
    values = Read();
    unsaved = false;
}

void Preferences::Save() {
    if (!unsaved) return;
    Json document = Json::object();
    for (const auto& [key, value] : Stored()) document[key] = value;
    // A failed write leaves the flag set, so the next `Save` tries again.
    unsaved = !ReplaceFile(FilePath(), AsBytes(ToText(document, 2)));
}

}  // namespace kerfu
