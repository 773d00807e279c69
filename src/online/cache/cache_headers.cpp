/*
 * Reads the response headers that decide how long a download stays fresh and which bytes it holds.
 * ReadFreshness lets Cache-Control rule first, with max-age ahead of Expires, and gives nothing
 * when the headers forbid reuse or don't mention it. ParseContentRange stands apart and turns a
 * partial answer's header into checked numbers.
 */
#include "online/cache/cache_headers.h"

#include <charconv>

#include "core/util/marlok_string.h"
#include "engine/base/date_text.h"
#include "engine/base/time.h"
#include "platform/http/http_client.h"

namespace kerfu {
namespace {

/// By convention, an expiry this far ahead means never.
constexpr std::chrono::days FOREVER(365);

/// Digits alone.
template <class Number>
std::optional<Number> ParseDigits(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops at the first odd character and accepts a minus for signed types, so "12x"
    // and "-5" need these extra tests. A number too large for the type fails as well.
    if (error != std::errc() || end != text.end() || text.starts_with('-')) return std::nullopt;
    return number;
}

DateTime ExpiryAfter(const HttpResponse& response, std::string_view maxAge) {
    const auto seconds = ParseDigits<uint64_t>(maxAge);
    // An unreadable max-age counts as already expired.
    if (!seconds) return DateTime::Min();
    const auto sent = ParseRfc1123Date(response.Header("date").value_or(""));
    // The age runs from the server's Date header, or from now without a usable one: sent at
    // 12:00:00 with max-age=60, it expires at 12:01:00.
    return sent.value_or(Time::UtcNow()) + FromSeconds(static_cast<double>(*seconds));
}

}  // namespace

std::optional<Freshness> ReadFreshness(const HttpResponse& response) {
    Freshness freshness;
    const auto control = response.Header("cache-control");
    if (control) {
        const auto directives = ParseCacheControl(*control);
        const auto has = [&](const char* name) { return directives.contains(name); };
        if (has("no-cache") || has("must-revalidate") || has("no-store")) return std::nullopt;
        freshness.expires = !has("immutable");
        if (has("max-age")) {
            freshness.expiry = ExpiryAfter(response, directives.at("max-age"));
            return freshness;
        }
        // Without max-age, only public or private lets the Expires header decide.
        if (!has("public") && !has("private")) return std::nullopt;
    }
    const auto expires = response.Header("expires");
    if (!expires && !control) return std::nullopt;
    if (const auto date = ParseRfc1123Date(expires.value_or(""))) {
        freshness = {*date, *date < Time::UtcNow() + FOREVER};
    }
    return freshness;
}

std::map<std::string, std::string> ParseCacheControl(std::string_view value) {
    std::map<std::string, std::string> directives;
    for (const std::string& piece : MarlokString::Split(value, ',')) {
        // Lower case makes the lookups above work for any spelling: Max-Age="60" becomes max-age
        // with 60, its quotes removed below.
        const std::string directive = MarlokString::ToLower(MarlokString::Trim(piece));
        const size_t equals = directive.find('=');
        std::string argument = equals == std::string::npos ? "" : directive.substr(equals + 1);
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
            argument = argument.substr(1, argument.size() - 2);
        }
        // A directive without "=" is stored with no argument; of duplicates the last wins.
        directives[directive.substr(0, equals)] = argument;
    }
    return directives;
}

std::optional<ContentRange> ParseContentRange(std::string_view value) {
    constexpr std::string_view UNIT = "bytes ";
    if (!value.starts_with(UNIT)) return std::nullopt;
    value.remove_prefix(UNIT.size());
    const size_t hyphen = value.find('-');
    const size_t slash = value.find('/', hyphen);
    if (slash == std::string_view::npos) return std::nullopt;

    const auto start = ParseDigits<int>(value.substr(0, hyphen));
    const auto end = ParseDigits<int>(value.substr(hyphen + 1, slash - hyphen - 1));
    const std::string_view whole = value.substr(slash + 1);
    // "*" stands for an unknown length and is kept as 0.
    const auto length = ParseDigits<int>(whole == "*" ? "0" : whole);
    // The end is inclusive, so it must stay below the length: "bytes 0-99/100" passes and "bytes
    // 0-100/100" fails.
    if (!start || !end || !length || *end < *start || (*length != 0 && *end >= *length)) {
        return std::nullopt;
    }
    return ContentRange{*start, *end, *length};
}

}  // namespace kerfu
