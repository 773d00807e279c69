#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kerfu {

/// Only declared here. Code that looks inside a document includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Reads a document that may hold comments and may come from anywhere: never throws, and refuses
/// absurd nesting. `error` receives what is wrong, and where.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

/// Writes a document; text that is not UTF-8 is mended rather than refused.
std::string ToText(const Json& json, int indent = -1);

}  // namespace kerfu
