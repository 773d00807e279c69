/*
 * Trims, splits, changes and parses text byte by byte. Both number parsers trim first and end in
 * ParseSigned, which accepts a text only as a whole; ParseFloat takes out group commas in between.
 * Trim returns a view into its argument, so the text behind it must live on.
 */
#include "core/util/marlok_string.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace kerfu {
namespace {

template <class Number>
std::optional<Number> ParseSigned(std::string_view text) {
    // from_chars takes a minus but no plus, so a plus is removed. "+-5" keeps its plus and fails,
    // where it would otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12x" stops before the end and is refused; an empty text gives an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string MarlokString::Replace(std::string_view input, char letterToReplace,
                                  char letterToReplaceWith) {
    std::string result(input);
    std::ranges::replace(result, letterToReplace, letterToReplaceWith);
    return result;
}

std::string_view MarlokString::Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    // In a text of white space only, the search gives npos; the minimum turns that into the full
    // length, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::vector<std::string> MarlokString::Split(std::string_view text, char separator) {
    // One piece exists from the start, so an empty text gives one empty piece and "a,,b" split at
    // "," gives three.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string MarlokString::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string MarlokString::EscapeForLink(std::string_view text) {
    std::string escaped;
    // Unsigned, since isalnum must not be given a negative value. Each byte of a UTF-8 letter is
    // encoded by itself: "é" becomes "%C3%A9".
    for (const unsigned char letter : text) {
        const bool isPlain =
            std::isalnum(letter) || std::string_view("-._~").find(letter) != text.npos;
        escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

std::optional<float> MarlokString::ParseFloat(std::string_view value) {
    value = Trim(value);
    const size_t wholeEnd = std::min(value.find_first_of(".eE"), value.size());
    // Refuses a comma ahead of the first digit, as in ",5". Later ones go only from the whole
    // part: "1,234.5" becomes "1234.5", while "1.2,3" keeps its comma and fails to parse.
    if (value.find(',') < value.find_first_of("0123456789")) return std::nullopt;
    std::string plain(value.substr(0, wholeEnd));
    std::erase(plain, ',');
    const auto number = ParseSigned<float>(plain.append(value.substr(wholeEnd)));
    // from_chars also understands "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> MarlokString::ParseInt(std::string_view value) {
    return ParseSigned<int>(Trim(value));
}

}  // namespace kerfu
