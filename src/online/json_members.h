#pragma once

#include "engine/base/json.h"

namespace kerfu {

// For documents from outside, where anything may be missing or of another type.

/// Null when it is missing, or `object` is none.
const Json* FindMember(const Json& object, const std::string& key);
/// `fallback` when it is missing, and empty when it is no text.
std::string TextMember(const Json& object, const std::string& key, std::string fallback = "");

}  // namespace kerfu
