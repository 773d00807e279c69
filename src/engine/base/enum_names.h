#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kerfu {
namespace detail {

constexpr int FIRST_NAMED_VALUE = -1;
constexpr int NAMED_VALUE_COUNT = 100;

// The compiler spells the value inside the function's signature: "... Value = Type::Name]" for an
// enumerator, and "... Value = (Type)7]" for anything else.
template <auto Value>
constexpr auto Signature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view EnumeratorIn(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view last = signature.substr(signature.find_last_of(":) ") + 1);
    return last.front() == '-' || (last.front() >= '0' && last.front() <= '9') ? "" : last;
}

template <class Enum, int... Offsets>
constexpr auto EnumNames(std::integer_sequence<int, Offsets...>) {
    return std::array{EnumeratorIn(Signature<static_cast<Enum>(FIRST_NAMED_VALUE + Offsets)>())...};
}

template <class Enum>
inline constexpr auto ENUM_NAMES =
    EnumNames<Enum>(std::make_integer_sequence<int, NAMED_VALUE_COUNT>());

}  // namespace detail

/// The name of an `enum class` value from -1 to 98; empty for a value without one.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = static_cast<long>(value) - detail::FIRST_NAMED_VALUE;
    return index >= 0 && index < detail::NAMED_VALUE_COUNT ? detail::ENUM_NAMES<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; !name.empty() && index < detail::NAMED_VALUE_COUNT; ++index) {
        if (detail::ENUM_NAMES<Enum>[index] == name) {
            return static_cast<Enum>(index + detail::FIRST_NAMED_VALUE);
        }
    }
    return std::nullopt;
}

}  // namespace kerfu
