#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How content writes values. Each `ParseValue` throws `std::invalid_argument`, saying what it expected; a type of
// your own becomes readable from content by adding an overload beside it.

/// The words of a text, between white space.
std::vector<std::string_view> SplitWords(std::string_view text);

[[noreturn]] void ThrowExpected(std::string_view expected, std::string_view text);

/// "true" or "false".
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Int2& value);
/// "x y z", or "x y" with z = 0.
void ParseValue(std::string_view text, Vec3& value);
/// "left bottom right top".
void ParseValue(std::string_view text, Rect& value);
/// "#rrggbb" or "#rrggbbaa".
void ParseValue(std::string_view text, Color& value);
/// "0 #f2594b  0.5 #ffb62e  1 #6cc644".
void ParseValue(std::string_view text, Gradient& value);

/// The enumerator's name.
template <class Enum>
    requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(text);
    if (!parsed) {
        ThrowExpected("a value of " + std::string(TypeName<Enum>()), text);
    }
    value = *parsed;
}

template <class T>
concept Parsable = requires(std::string_view text, T& value) { ParseValue(text, value); };

template <Parsable T>
T Parse(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}
