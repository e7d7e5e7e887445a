#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Thrown for a text that does not read as the number, date or version that was asked for.
class FormatError : public std::runtime_error {
public:
    /// `expected` completes the sentence "'text' is not ...".
    FormatError(std::string_view text, std::string_view expected);
};

/// Turns the answer of a TryParse function into that of its strict twin.
template <class T>
T ValueOrFormatError(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) {
        throw FormatError(text, expected);
    }
    return *std::move(value);
}

/// Helpers for ids, keys and saved values. They know ASCII only and ignore the device's locale; text that the
/// player reads goes through Unicode.
namespace Strings {

/// A view into `text` without its leading and trailing white space.
std::string_view Trim(std::string_view text);
/// Keeps empty fields, so there is always one more field than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Percent-encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string EscapeUrl(std::string_view text, std::string_view keep = {});
/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// The whole text must be a decimal number that fits the type; white space around it and a sign are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<uint32_t> TryParseUnsigned(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
/// Also takes a point and an exponent, but not infinity or "nan".
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

/// As the TryParse functions, but these throw FormatError.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

} // namespace Strings
