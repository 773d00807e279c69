#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kerfu {

/// Texts as sequences of code units, and numbers written the same way in every language.
class MarlokString {
public:
    static bool Compare(std::string_view a, std::string_view b) { return a == b; }
    static bool StartsWith(std::string_view text, std::string_view sub) {
        return text.starts_with(sub);
    }
    static bool EndsWith(std::string_view text, std::string_view sub) {
        return text.ends_with(sub);
    }

    static std::string Replace(std::string_view input, char letterToReplace,
                               char letterToReplaceWith);
    static std::string_view Trim(std::string_view text);
    /// Empty pieces are kept.
    static std::vector<std::string> Split(std::string_view text, char separator);
    /// Of the ASCII letters.
    static std::string ToLower(std::string_view text);

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string EscapeForLink(std::string_view text);

    /// A sign, digits with "," between groups, a "." fraction and an exponent, with white space
    /// around. Nothing for any other text, or a number out of range.
    static std::optional<float> ParseFloat(std::string_view value);
    /// A sign and digits, with white space around.
    static std::optional<int> ParseInt(std::string_view value);
};

}  // namespace kerfu
