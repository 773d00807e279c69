#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace kerfu {

struct HttpResponse;

// What the headers of an answer say about keeping it.

struct Freshness {
    DateTime expiry;
    bool expires = true;
};

/// Nothing when the answer forbids storing it, or says nothing of how long it is good.
std::optional<Freshness> ReadFreshness(const HttpResponse& response);

/// Directives in lower case, each with its value, which may be empty.
std::map<std::string, std::string> ParseCacheControl(std::string_view value);

struct ContentRange {
    int start = 0;
    int end = 0;
    /// 0 when the server doesn't know it.
    int length = 0;
};

/// "bytes 0-99/1000" or "bytes 0-99/*"; nothing for any other text, or an impossible range.
std::optional<ContentRange> ParseContentRange(std::string_view value);

}  // namespace kerfu
