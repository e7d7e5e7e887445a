#pragma once

#include "engine/core/Names.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One value for a Format pattern: a number, a text, a flag ("True" or "False"), an enumerator (its name) or
/// anything with `ToString()`.
class FormatArgument {
public:
    FormatArgument(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}
    FormatArgument(bool flag) : _value(flag ? "True" : "False") {}
    FormatArgument(char letter) : _value(std::string(1, letter)) {}
    FormatArgument(const char* text) : _value(text) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(std::string text) : _value(std::move(text)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum value) : FormatArgument(EnumName(value)) {}
    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : _value(value.ToString()) {}

    /// The value written as `specifier` asks; see Format.
    std::string Write(std::string_view specifier) const;

private:
    std::variant<int64_t, float, double, std::string> _value;
};

/// Format with a list of arguments that is put together at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the places "{0}", "{1}", ... of a pattern; "{{" and "}}" write a brace. A number may be followed by
/// a specifier, which never depends on the device's locale:
///
///     {0:00} {0:D2}   at least two digits            5 -> 05, -5 -> -05
///     {0:F2}          two decimals                   1.5 -> 1.50 (a half rounds away from zero)
///     {0:N0}          no decimals, with thousands    1234.5 -> 1,235
///     {0:X2}          at least two hex digits        10 -> 0A
///
/// Patterns come from translations, so nothing throws: a place that is malformed or has no argument stays as
/// it was written, and an unknown specifier is ignored.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}
