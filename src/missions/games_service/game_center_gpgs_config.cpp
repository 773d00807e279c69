/*
 * Translates the game's own keys into the ids that two games services use. The shared instance is
 * parsed once from the packaged text, and callers then look records up by key in one of its two
 * sections.
 */
#include "missions/games_service/game_center_gpgs_config.h"

#include <nlohmann/json.hpp>

#include "core/global.h"
#include "engine/assets/resources.h"
#include "online/json_members.h"

namespace kerfu {
namespace {

GameCenter_GPGSConfig::Section ReadSection(const Json& document, const char* name) {
    GameCenter_GPGSConfig::Section section;
    const Json* records = FindMember(document, name);
    if (!records || !records->is_object()) return section;
    for (const auto& [key, record] : records->items()) {
        // A skipped record takes no place, so the ids run 0, 1, 2 without gaps.
        if (!record.contains("gcID") || !record.contains("gpgsID")) continue;
        section.push_back({key, TextMember(record, "gcID"), TextMember(record, "gpgsID"),
                           static_cast<int>(section.size())});
    }
    return section;
}

}  // namespace

const GameCenter_GPGSConfig& GameCenter_GPGSConfig::instance() {
    // Built on the first call, so the resource root must be known by then. A file that can't be
    // read counts as empty text.
    static const GameCenter_GPGSConfig CONFIG(
        Resources::ReadText(Global::ResourceRoot() + "/config.json").value_or(""));
    return CONFIG;
}

GameCenter_GPGSConfig::GameCenter_GPGSConfig(std::string_view text) {
    const Json document = ParseJson(text).value_or(Json());
    achievements = ReadSection(document, "achievements");
    leaderboards = ReadSection(document, "leaderboards");
}

const GameCenter_GPGSConfig::Record* GameCenter_GPGSConfig::Section::Find(
    std::string_view key) const {
    const auto found = std::ranges::find(*this, key, &Record::key);
    return found == end() ? nullptr : &*found;
}

}  // namespace kerfu
