/*
 * Works on short ASCII texts byte by byte: trims, splits, joins, replaces, escapes and parses
 * them, with no state between calls. The number parsers share one template, which trims the text,
 * drops a plus sign and accepts it only if nothing is left over. The strict parsers call their
 * optional twins and turn an empty answer into a FormatError that quotes the text as it was given.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\f\v";
constexpr std::string_view UnreservedInUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// Bytes outside A to Z pass through unchanged, those of multi-byte UTF-8 characters included, so
// mapping cannot break such a character.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string MapLetters(std::string_view text, char (*map)(char)) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = Strings::Trim(text);
    // `from_chars` reads a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and
    // is refused; without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` stops at the first character that does not fit, so "12a" leaves `stop` before
    // the "a" and is refused. It does read "inf" and "nan" into a floating-point type without an
    // error, hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

FormatError::FormatError(std::string_view text, std::string_view expected)
    : std::runtime_error(fmt::format("'{}' is not {}", text, expected)) {}

namespace Strings {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // The second search cannot fail, since a character that is not white space was found above.
    // For " ab " it finds 2, and 2 - 1 + 1 gives the length 2.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a field even when empty: "a," gives "a" and "", and an
    // empty text gives one empty field.
    fields.emplace_back(text);
    return fields;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        joined.append(i == 0 ? "" : separator).append(parts[i]);
    }
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Inserted text
    // is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, Upper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string EscapeUrl(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char letter : text) {
        const std::string_view one(&letter, 1);
        if (Contains(UnreservedInUrl, one) || Contains(keep, one)) {
            escaped += letter;
        } else {
            // The cast matters where `char` is signed, as a byte from 0x80 up would otherwise
            // print as a negative number. A character of several bytes becomes several escapes:
            // "é" turns into "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<uint32_t> TryParseUnsigned(std::string_view text) {
    return TryParseNumber<uint32_t>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

int ParseInt(std::string_view text) {
    return ValueOrFormatError(TryParseInt(text), text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return ValueOrFormatError(TryParseFloat(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return ValueOrFormatError(TryParseBool(text), text, "true or false");
}

} // namespace Strings
