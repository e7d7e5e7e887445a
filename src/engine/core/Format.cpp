/*
 * Fills numbered places in a pattern with formatted values. FormatList walks the pattern and hands
 * the inside of each closed place to FillPlace, which looks up the argument and has it write
 * itself. Write picks a WriteValue overload by the type held. Numbers are built as digits without
 * a sign first, and WithSign adds the minus last, so that padding and thousands commas never have
 * to deal with it.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DefaultDecimals = 2;
/// Keeps a pattern such as "{0:D999999999}" from asking for a gigabyte of zeros.
constexpr int MostDigits = 20;
constexpr size_t DigitsPerThousand = 3;

/// A number without its sign, rounded to `decimals` with halves going away from zero.
template <class T>
std::string Magnitude(T number, int decimals) {
    if constexpr (std::integral<T>) {
        // Negating in unsigned arithmetic also works for the lowest int64_t, whose positive
        // counterpart does not fit the signed type.
        const auto bits = static_cast<uint64_t>(number);
        return fmt::format("{}{}{:0<{}}", number < 0 ? 0 - bits : bits, decimals > 0 ? "." : "", "", decimals);
    } else {
        const double scale = std::pow(10.0, decimals);
        // Rounded beforehand because fmt alone takes an exact half to the even digit: 2.5 without
        // decimals would give 2 in place of 3.
        return fmt::format("{:.{}f}", std::round(std::abs(static_cast<double>(number)) * scale) / scale, decimals);
    }
}

std::string WithThousands(std::string digits) {
    // Works from the right, so an insertion does not shift the places still to come: "1234567.50"
    // gets a comma at 4, then at 1.
    for (size_t end = std::min(digits.find('.'), digits.size()); end > DigitsPerThousand;) {
        end -= DigitsPerThousand;
        digits.insert(end, ",");
    }
    return digits;
}

template <class T>
std::string WithSign(T number, const std::string& digits) {
    // Looks at the rounded digits, so -0.004 with two decimals is written "0.00", not "-0.00".
    const bool roundedToZero = digits.find_first_of("123456789") == std::string::npos;
    return number < 0 && !roundedToZero ? "-" + digits : digits;
}

template <class T>
std::string WithLeadingZeros(T number, int width) {
    return WithSign(number, fmt::format("{:0>{}}", Magnitude(number, 0), width));
}

template <class T>
std::string WriteValue(T number, std::string_view specifier) {
    // Infinities and NaN have no digits to pad or group, so they ignore the specifier.
    if (specifier.empty() || !std::isfinite(number)) {
        return fmt::format("{}", number);
    }
    if (specifier.find_first_not_of('0') == std::string_view::npos) {
        return WithLeadingZeros(number, static_cast<int>(specifier.size()));
    }
    const std::optional<int> count = Strings::TryParseInt(specifier.substr(1));
    // A missing or unreadable count falls back to width 1 or to two decimals, so "D" acts as "D1"
    // and "F" as "F2".
    const int width = std::clamp(count.value_or(1), 1, MostDigits);
    const int decimals = std::clamp(count.value_or(DefaultDecimals), 0, MostDigits);
    const char letter = specifier.front();
    if (letter == 'D') {
        return WithLeadingZeros(number, width);
    }
    if (letter == 'F') {
        return WithSign(number, Magnitude(number, decimals));
    }
    if (letter == 'N') {
        return WithSign(number, WithThousands(Magnitude(number, decimals)));
    }
    if constexpr (std::integral<T>) {
        if (letter == 'X') {
            return fmt::format("{:0{}X}", number, width);
        }
    }
    return fmt::format("{}", number);
}

// Chosen over the template for text, which is written unchanged whatever the specifier.
std::string WriteValue(const std::string& text, std::string_view /*specifier*/) {
    return text;
}

/// The text for what stands between the braces of a place, or nothing when that names no argument.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const size_t colon = place.find(':');
    const std::optional<uint32_t> index = Strings::TryParseUnsigned(place.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    return arguments[*index].Write(colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

} // namespace

std::string FormatArgument::Write(std::string_view specifier) const {
    return std::visit([specifier](const auto& value) { return WriteValue(value, specifier); }, _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const bool isDoubledBrace = pattern.starts_with("{{") || pattern.starts_with("}}");
        if (pattern.front() == '{' && !isDoubledBrace) {
            // Stops at either kind of brace. In "{a {0}" the first brace meets another opening
            // one, so it stays as text and "{0}" is still filled.
            const size_t end = pattern.find_first_of("{}", 1);
            const bool isClosed = end != std::string_view::npos && pattern[end] == '}';
            if (const auto filled = isClosed ? FillPlace(pattern.substr(1, end - 1), arguments) : std::nullopt) {
                // Goes to the output and not back into the pattern, so braces inside an argument
                // are never read as places.
                text += *filled;
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(isDoubledBrace ? 2 : 1);
    }
    return text;
}
