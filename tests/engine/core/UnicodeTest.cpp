/*
 * Checks that text is measured by code point, that invalid bytes turn into U+FFFD and that case
 * mapping reaches beyond ASCII.
 */
#include "engine/core/Unicode.h"

#include <gtest/gtest.h>

TEST(Unicode, CountsAndCutsByCodePoint) {
    // The four characters take 1, 2, 3 and 4 bytes, so counting or cutting by byte would fail.
    const std::string text = "aé€🐾";
    EXPECT_EQ(Unicode::Length(text), 4U);
    EXPECT_EQ(Unicode::Substring(text, 1, 2), "é€");
    EXPECT_EQ(Unicode::Substring(text, 3), "🐾");
    EXPECT_EQ(Unicode::Substring(text, 9, 1), "");
    EXPECT_EQ(Unicode::Encode(Unicode::Decode(text)), text);
}

TEST(Unicode, ReplacesWhatIsInvalidAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\x80z", "a\uFFFDz"},                 // a stray continuation
        {"a\xE2\x82", "a\uFFFD"},               // cut off by the end
        {"\xE2\x82z", "\uFFFDz"},               // cut off by the next character
        {"\xC0\xBC", "\uFFFD\uFFFD"},           // an overlong '<'
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // a surrogate
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(Unicode::Sanitize(bytes), expected);
    }
    // Encoding refuses a lone surrogate and a value above 0x10FFFF in the same way.
    EXPECT_EQ(Unicode::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Unicode, MapsCaseBeyondAscii) {
    // The ß becomes two letters, so the result can have more characters than the input.
    EXPECT_EQ(Unicode::ToUpper("Schließen, déjà, да"), "SCHLIESSEN, DÉJÀ, ДА");
    EXPECT_EQ(Unicode::ToLower("ÇA IRA"), "ça ira");
}
