/*
 * Takes a command line apart from the left. What is not yet taken is kept as a view with no blanks
 * at either end, so an empty view means that no word is left. Word shortens it, and Number and
 * Point are built on Word.
 */
#include "drive/Arguments.h"

#include "drive/DriveError.h"

#include <charconv>

namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For text that is all blanks the search gives npos, and the minimum then removes everything.
    // Below, npos + 1 wraps round to 0, which gives an empty result too.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::optional<float> ToNumber(std::string_view word) {
    // from_chars does not accept a leading plus.
    if (word.starts_with('+')) {
        word.remove_prefix(1);
    }
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be used up, so "12px" is no number, and neither are "inf" and "nan",
    // which from_chars would accept.
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

bool Arguments::NextIsNumber() const {
    return ToNumber(_rest.substr(0, _rest.find_first_of(Blanks))).has_value();
}

std::string Arguments::Word() {
    if (IsEmpty()) {
        throw DriveError("An argument is missing");
    }
    const bool quoted = _rest.starts_with('"');
    // The end of an unquoted word is capped at the length, so npos can only mean a missing quote.
    const size_t end = quoted ? _rest.find('"', 1) : std::min(_rest.size(), _rest.find_first_of(Blanks));
    if (end == std::string_view::npos) {
        throw DriveError("A quote is not closed");
    }
    const std::string_view word = quoted ? _rest.substr(1, end - 1) : _rest.substr(0, end);
    _rest = Trimmed(_rest.substr(quoted ? end + 1 : end));
    return std::string(word);
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = ToNumber(word);
    if (!number) {
        throw DriveError("Expected a number, not \"{}\"", word);
    }
    return *number;
}

Vec2 Arguments::Point() {
    // Taken in a statement of its own, since each call shortens what is left and x comes first.
    const float x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() {
    return std::string(std::exchange(_rest, {}));
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) {
        throw DriveError("Did not expect \"{}\"", _rest);
    }
}
