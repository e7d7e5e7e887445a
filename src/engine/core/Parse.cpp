/*
 * Turns content text into values, and throws `std::invalid_argument` when the text does not fit.
 * Numbers go through one strict parser that must use up the whole text. The overloads with several
 * parts split the text at white space, parse each word by itself and then check that the parts fit
 * together.
 */
#include "engine/core/Parse.h"

#include <fmt/core.h>

#include <charconv>

namespace {

template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view expected) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` stops without an error at the first character it cannot use, so "12px" reads as
    // 12; comparing `stop` with the end rejects it. The last test rejects "inf" and "nan", which
    // are valid floats to `from_chars`.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        ThrowExpected(expected, text);
    }
}

template <class Number>
std::vector<Number> ParseNumbers(std::string_view text, std::size_t least, std::size_t most,
                                 std::string_view expected) {
    std::vector<Number> numbers;
    for (const std::string_view word : SplitWords(text)) {
        numbers.push_back(Parse<Number>(word));
    }
    // The words are parsed by now, so "1 x" complains about "x" alone, while a wrong count quotes
    // the whole text.
    if (numbers.size() < least || numbers.size() > most) {
        ThrowExpected(expected, text);
    }
    return numbers;
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(Space); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(Space, start);
        // After the last word `end` is `npos`: `substr` cuts the oversized length to what is left,
        // and the search from `npos` finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Space, end);
    }
    return words;
}

void ThrowExpected(std::string_view expected, std::string_view text) {
    throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, text));
}

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") {
        ThrowExpected("true or false", text);
    }
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    ParseNumber(text, value, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    const auto numbers = ParseNumbers<float>(text, 1, 2, "x y");
    // A single number is both front and back, so "2" gives (2, 2).
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Int2& value) {
    const auto numbers = ParseNumbers<int>(text, 1, 2, "x y");
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
    const auto numbers = ParseNumbers<float>(text, 2, 3, "x y or x y z");
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ParseValue(std::string_view text, Rect& value) {
    const auto numbers = ParseNumbers<float>(text, 4, 4, "left bottom right top");
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ParseValue(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::FromHex(text);
    if (!color) {
        ThrowExpected("a colour such as #ff7b6b", text);
    }
    value = *color;
}

void ParseValue(std::string_view text, Gradient& value) {
    const std::vector<std::string_view> words = SplitWords(text);
    value.stops.clear();
    // An odd word at the end is passed over here and rejected below.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        value.stops.push_back({Parse<float>(words[i]), Parse<Color>(words[i + 1])});
    }
    // Equal positions count as sorted, so two stops may share one. A text without words gives a
    // gradient without stops.
    if (words.size() % 2 != 0 || !std::ranges::is_sorted(value.stops, {}, &Gradient::Stop::position)) {
        ThrowExpected("pairs of a rising position and a colour", text);
    }
}
