#include "engine/base/json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kerfu {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    // Copying and printing a document recurse, so depth must be bounded where it comes in.
    constexpr int MAX_DEPTH = 100;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw std::runtime_error("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const std::exception& exception) {
        if (error) *error = exception.what();
        return std::nullopt;
    }
}

std::string ToText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kerfu
