/*
 * Reads JSON under limits on size, depth and member counts, and writes it as text. The counting
 * happens in a callback during parsing, so a document past a limit is abandoned midway by an
 * exception, which ParseJson turns into an empty result.
 */
#include "engine/base/json.h"

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace kerfu {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    const auto refuse = [&](std::string_view why) -> std::optional<Json> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.size() > MAX_JSON_BYTES) return refuse("too long");
    // Copying and printing a document recurse, so depth must be bounded where it comes in.
    std::vector<size_t> members;
    size_t allMembers = 0;
    const auto limit = [&](int depth, Json::parse_event_t event, Json&) {
        using enum Json::parse_event_t;
        if (depth > MAX_JSON_DEPTH) throw std::runtime_error("nested too deeply");
        // The stack holds one count for each object still open. In {"a": {"b": 1}, "c": 2} the
        // outer count reaches 2, the inner 1 and `allMembers` 3.
        if (event == object_start) members.push_back(0);
        if (event == object_end) members.pop_back();
        if (event == key &&
            (++members.back() > MAX_JSON_MEMBERS || ++allMembers > MAX_JSON_ALL_MEMBERS)) {
            throw std::runtime_error("too many members");
        }
        // Returning false would drop the value from the result.
        return true;
    };
    try {
        return Json::parse(text, limit, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const std::exception& exception) {
        return refuse(exception.what());
    }
}

std::string ToText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kerfu
