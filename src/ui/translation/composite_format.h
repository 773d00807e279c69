#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kerfu {

/// How a language writes numbers.
struct Culture {
    std::string_view decimalPoint = ".";
    std::string_view groupSeparator = ",";

    static Culture Of(std::string_view languageCode);
};

/// A text or a number to be put into a pattern.
struct FormatArgument {
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}

    std::variant<std::string, int64_t, double> value;
};

/// Fills items of the form {index[,width][:style]}; "{{" and "}}" stand for braces. Number styles
/// are "N2" (grouped), "F2" (fixed), "D2" (padded) and pictures such as "00" or "#,##0.0".
/// Patterns can come from a download, so an item that makes no sense is left as it stands.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments,
                            const Culture& culture = {});

}  // namespace kerfu
