/*
 * Reads and writes UTF-8 one code point at a time. Decoding, counting and cutting all step through
 * the text with Next, and encoding goes through Append, so malformed input is replaced alike
 * everywhere. Offsets and views are in bytes, while counts are in code points. Changes of letter
 * case go through UTF-16 and are left to ICU.
 */
#include "engine/core/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

icu::UnicodeString ToUtf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

/// The byte offset that lies `count` code points after `offset`, or the end of the text.
std::size_t Skip(std::string_view text, std::size_t offset, std::size_t count) {
    for (; count > 0 && offset < text.size(); --count) {
        Unicode::Next(text, offset);
    }
    return offset;
}

} // namespace

namespace Unicode {

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    // The macro sees at most the four bytes a code point can take, and fewer near the end, so it
    // cannot read past the text.
    const auto available = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    std::int32_t used = 0;
    UChar32 codePoint = 0;
    // The library's own macro steps through the bytes inside its conditions.
    U8_NEXT_OR_FFFD(bytes, used, available, codePoint); // NOLINT(bugprone-inc-dec-in-conditions)
    // At least one byte is used even when it is malformed, so loops that call this until the end
    // do finish.
    offset += static_cast<std::size_t>(used);
    return static_cast<char32_t>(codePoint);
}

void Append(std::string& text, char32_t codePoint) {
    // The macro below checks nothing itself. Surrogates are refused along with values above
    // 0x10FFFF, because UTF-8 has no valid form for them.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) {
        codePoint = Replacement;
    }
    std::array<std::uint8_t, U8_MAX_LENGTH> bytes{};
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(reinterpret_cast<const char*>(bytes.data()), length);
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) {
        codePoints.push_back(Next(text, offset));
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

std::string Sanitize(std::string_view text) {
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        Next(text, offset);
    }
    return length;
}

// Both ends are found by walking from the start, so the cost grows with `first`. In "añb", one
// code point from number 1 spans bytes 1 to 3. A `first` beyond the end gives an empty view.
std::string_view Substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t begin = Skip(text, 0, first);
    return text.substr(begin, Skip(text, begin, count) - begin);
}

std::string ToUpper(std::string_view text) {
    // The root locale keeps the device's language out of it; under Turkish rules "i" would become
    // a dotted capital.
    return ToUtf8(ToUtf16(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(ToUtf16(text).toLower(icu::Locale::getRoot()));
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint)) != 0;
}

// Only the control category counts, such as tab and line feed; invisible format characters such as
// the zero-width joiner do not.
bool IsControl(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_CONTROL_CHAR;
}

} // namespace Unicode
