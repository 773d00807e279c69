/*
 * Fills numbered items such as "{0}", "{1,8}" or "{0:N2}" in a text. CompositeFormat walks the
 * pattern once from the front; FormatItem splits an item into index, width and style, and
 * FormatValue and FormatNumber write the value with the culture's separators. A part that cannot
 * be read yields nullopt, which travels back up to CompositeFormat, and the item is then copied as
 * plain text.
 */
#include "ui/translation/composite_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/canvas/text/utf8.h"

namespace kerfu {
namespace {

/// Bounds widths and digit counts, so that no pattern can ask for a huge text.
constexpr int MAX_DIGITS = 99;
constexpr int DEFAULT_DECIMALS = 2;

// A number is rounded to maxDecimals, then loses trailing zeros down to minDecimals.
struct NumberStyle {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a number: "8x", " 8" and an empty text are refused.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    if (value > MAX_DIGITS || value < -MAX_DIGITS) return std::nullopt;
    return value;
}

/// Removes from `text` the first `separator` and all behind it, and returns what was behind it.
std::string_view CutTail(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    // "#,##0.0#" asks for at least 1 whole digit, 1 to 2 decimals and grouping, so 1234.5 becomes
    // "1.234,5" for "de".
    if (style.find_first_not_of("0#,.") == style.npos) {
        const std::string_view decimals = CutTail(style, '.');
        return NumberStyle{static_cast<int>(std::ranges::count(style, '0')),
                           static_cast<int>(std::ranges::count(decimals, '0')),
                           static_cast<int>(decimals.size()), style.find(',') != style.npos};
    }
    const int letter = std::toupper(static_cast<unsigned char>(style[0]));
    // A bare "N" or "F" means 2 decimals, and "D5" pads 42 to "00042".
    const auto count = style.size() > 1 ? ParseCount(style.substr(1))
                                        : std::optional(letter == 'D' ? 1 : DEFAULT_DECIMALS);
    if (!count || *count < 0) return std::nullopt;
    if (letter == 'D') return NumberStyle{.wholeDigits = *count};
    if (letter == 'N' || letter == 'F') return NumberStyle{1, *count, *count, letter == 'N'};
    return std::nullopt;
}

std::string FormatNumber(double number, const NumberStyle& style, const Culture& culture) {
    // The sign is put back at the end, so that padding and grouping deal with digits alone.
    const std::string digits = fmt::format("{:.{}f}", std::abs(number), style.maxDecimals);
    std::string_view whole = digits;
    std::string_view decimals = CutTail(whole, '.');
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') {
        decimals.remove_suffix(1);
    }
    std::string text = fmt::format("{:0>{}}", whole, style.wholeDigits);
    // Going from right to left keeps the positions still to come valid: "1234567" is split at 4,
    // then at 1.
    for (auto at = std::ssize(text) - 3; style.grouped && at > 0; at -= 3) {
        text.insert(static_cast<size_t>(at), culture.groupSeparator);
    }
    if (!decimals.empty()) text.append(culture.decimalPoint).append(decimals);
    // With 2 decimals, -0.001 reads "0.00" and not "-0.00".
    const bool showsAsZero = digits.find_first_not_of("0.") == digits.npos;
    return number < 0 && !showsAsZero ? "-" + text : text;
}

std::optional<std::string> FormatValue(const FormatArgument& argument, std::string_view style,
                                       const Culture& culture) {
    if (const auto* text = std::get_if<std::string>(&argument.value)) return *text;
    const auto* integer = std::get_if<int64_t>(&argument.value);
    // Integers without a style stay exact, as they do not pass through a double.
    if (integer && style.empty()) return std::to_string(*integer);
    const double number =
        integer ? static_cast<double>(*integer) : std::get<double>(argument.value);
    if (style.empty()) {
        // Seven significant digits hide binary rounding noise: 0.1 + 0.2 reads "0.3".
        std::string text = fmt::format("{:.7g}", number);
        const size_t point = text.find('.');
        return point == text.npos ? text : text.replace(point, 1, culture.decimalPoint);
    }
    const auto parsed = ParseStyle(style);
    return parsed ? std::optional(FormatNumber(number, *parsed, culture)) : std::nullopt;
}

std::optional<std::string> FormatItem(std::string_view item,
                                      std::span<const FormatArgument> arguments,
                                      const Culture& culture) {
    // The style is cut off first because it may hold commas: "0,8:#,##0" gives index 0, width 8
    // and style "#,##0".
    const std::string_view style = CutTail(item, ':');
    const std::string_view widthText = CutTail(item, ',');
    const auto index = ParseCount(item);
    const auto width = widthText.empty() ? std::optional(0) : ParseCount(widthText);
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const auto text = FormatValue(arguments[static_cast<size_t>(*index)], style, culture);
    if (!text) return std::nullopt;
    // The width counts decoded characters, not bytes, so accented letters do not shorten the
    // padding.
    const auto missing = std::max<ptrdiff_t>(0, std::abs(*width) - std::ssize(DecodeUtf8(*text)));
    const std::string padding(static_cast<size_t>(missing), ' ');
    // A negative width pads on the right: "{0,-5}" puts three spaces after 42.
    return *width < 0 ? *text + padding : padding + *text;
}

}  // namespace

Culture Culture::Of(std::string_view languageCode) {
    for (const char* code : {"de", "es", "it", "da", "id", "vi"}) {
        if (languageCode == code) return {",", "."};
    }
    for (const char* code : {"fr", "cs", "ru", "sv", "no", "pt-PT"}) {
        // The no-break space keeps a grouped number on one line.
        if (languageCode == code) return {",", "\u00A0"};
    }
    return {};
}

std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments,
                            const Culture& culture) {
    std::string result;
    while (!pattern.empty()) {
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const size_t close = pattern[0] == '{' && !escaped ? pattern.find('}') : pattern.npos;
        const auto item = close == pattern.npos
                              ? std::nullopt
                              : FormatItem(pattern.substr(1, close - 1), arguments, culture);
        // A failed item gives up just its "{" here, and the rest follows as ordinary text. By the
        // escapes, "{{0}}" comes out as "{0}".
        result += item ? std::string_view(*item) : pattern.substr(0, 1);
        pattern.remove_prefix(item ? close + 1 : escaped ? 2 : 1);
    }
    return result;
}

}  // namespace kerfu
