#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// The names of types and enumerators, as the compiler spells them in a function's signature.

namespace detail {

/// Takes "Name" from "... [T = Outer::Name]". Empty for a value without a name, which is spelt "(Enum)7".
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    signature.remove_prefix(signature.rfind("= ") + 2);
    signature = signature.substr(0, signature.find('<'));
    const std::size_t start = signature.find_last_of(":)");
    if (start == std::string_view::npos) {
        return signature;
    }
    return signature[start] == ')' ? std::string_view() : signature.substr(start + 1);
}

template <class T>
constexpr auto SpellType() {
    return LastName(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto SpellValue() {
    return LastName(__PRETTY_FUNCTION__);
}

inline constexpr int LowestEnumerator = -1;
inline constexpr int EnumeratorCount = 129;

template <class Enum, int... Index>
constexpr std::array<std::string_view, EnumeratorCount> SpellValues(std::integer_sequence<int, Index...>) {
    return {SpellValue<static_cast<Enum>(Index + LowestEnumerator)>()...};
}

template <class Enum>
inline constexpr auto EnumNames = SpellValues<Enum>(std::make_integer_sequence<int, EnumeratorCount>());

} // namespace detail

/// The class's name without its namespace or template arguments.
template <class T>
constexpr std::string_view TypeName() {
    return detail::SpellType<T>();
}

/// The name of an `enum class` value between -1 and 127; empty when it has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - detail::LowestEnumerator;
    return index >= 0 && index < detail::EnumeratorCount ? detail::EnumNames<Enum>[index] : std::string_view();
}

/// The value with exactly this name.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; !name.empty() && index < detail::EnumeratorCount; ++index) {
        if (detail::EnumNames<Enum>[index] == name) {
            return static_cast<Enum>(index + detail::LowestEnumerator);
        }
    }
    return std::nullopt;
}
