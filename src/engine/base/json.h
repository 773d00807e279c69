#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kerfu {

/// Only declared here. Code that looks inside a document includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// What a document may cost. The largest the game ships is a few kilobytes.
constexpr size_t MAX_JSON_BYTES = 4 << 20;
/// Of one object, and of all the objects in a document: an object looks a member up by going
/// through them, so reading one costs the square of their number.
constexpr size_t MAX_JSON_MEMBERS = 1024;
constexpr size_t MAX_JSON_ALL_MEMBERS = 65536;
constexpr int MAX_JSON_DEPTH = 100;

/// Reads a document that may hold comments and may come from anywhere: never throws, and refuses
/// one past the bounds above as it refuses a damaged one. `error` receives what is wrong, and
/// where.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

/// Writes a document; text that is not UTF-8 is mended rather than refused.
std::string ToText(const Json& json, int indent = -1);

}  // namespace kerfu
