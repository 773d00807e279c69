#include "engine/base/preferences.h"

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

Json& Values() {
    static Json values = [] {
        auto stored = ParseJson(ReadTextFile(FilePath()).value_or(""));
        return stored && stored->is_object() ? std::move(*stored) : Json::object();
    }();
    return values;
}

void Set(std::string_view key, Json value) {
    Json& stored = Values()[std::string(key)];
    unsaved |= stored != value;
    stored = std::move(value);
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Values().contains(key);
}

void Preferences::Remove(std::string_view key) {
    unsaved |= Values().erase(std::string(key)) > 0;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_number_integer() ? found->get<int>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_string() ? found->get<std::string>()
                                                         : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Save() {
    if (unsaved) unsaved = !ReplaceFile(FilePath(), AsBytes(ToText(Values(), 2)));
}

}  // namespace kerfu
