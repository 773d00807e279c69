/*
 * Reads JSON members without throwing when a key is missing or a value has another type.
 */
#include "online/json_members.h"

#include <nlohmann/json.hpp>

namespace kerfu {

const Json* FindMember(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::string TextMember(const Json& object, const std::string& key, std::string fallback) {
    const Json* member = FindMember(object, key);
    if (!member) return fallback;
    // A present null or number gives "", not the fallback.
    return member->is_string() ? member->get<std::string>() : "";
}

}  // namespace kerfu
