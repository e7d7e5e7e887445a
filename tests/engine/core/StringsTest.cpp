/*
 * Covers the text helpers: splitting and escaping, strict numbers, Base64, CSV and version
 * numbers. The number and Base64 readers refuse doubtful text, whereas the CSV reader makes the
 * best of loose quoting.
 */
#include "engine/core/Strings.h"

#include "engine/core/Base64.h"
#include "engine/core/Csv.h"
#include "engine/core/Version.h"

#include <gtest/gtest.h>

using Rows = std::vector<Csv::Row>;

TEST(Strings, SplitsReplacesAndEscapes) {
    EXPECT_EQ(Strings::Split(",a,,b,", ','), (Csv::Row{"", "a", "", "b", ""}));
    EXPECT_EQ(Strings::Join(Strings::Split(",a", ','), "--"), "--a");
    // The inserted text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    // Escaping works on UTF-8 bytes, so é takes two codes.
    EXPECT_EQ(Strings::EscapeUrl("a b&\n/é~"), "a%20b%26%0A%2F%C3%A9~");
}

TEST(Strings, ANumberIsTheWholeTextAndFitsItsType) {
    EXPECT_EQ(Strings::ParseInt(" +12\r"), 12);
    EXPECT_EQ(Strings::ParseFloat("-1.5e2"), -150.0f);
    EXPECT_EQ(Strings::TryParseUnsigned("4294967295"), UINT32_MAX);
    EXPECT_TRUE(Strings::ParseBool("tRUe"));
    // The last text is one more than an int can hold.
    for (const char* text : {"", " ", "1.5", "12x", "+-1", "2147483648"}) {
        EXPECT_THROW(Strings::ParseInt(text), FormatError) << text;
    }
    for (const char* text : {"nan", "inf", "1,5", "1e99"}) {
        EXPECT_FALSE(Strings::TryParseFloat(text)) << text;
    }
    EXPECT_FALSE(Strings::TryParseUnsigned("-1"));
}

TEST(Base64, CodesEveryLengthAndRefusesStrayText) {
    // The last entry gives its length because the bytes contain zeros, at which a plain literal
    // would be cut off.
    for (const auto& [bytes, text] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xFB\xFF\0\0", 4}, "+/8AAA=="}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm\r\n9v\n"), "foo");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z*9v", "Zm9v----"}) {
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    }
}

TEST(Csv, ReadsQuotedFieldsAndEveryLineEnd) {
    // The byte order mark is dropped, a quote inside an unquoted field is kept as text, and an
    // unclosed quote runs to the end.
    EXPECT_EQ(Csv::Parse("\xEF\xBB\xBFid,\"a,\"\"b\"\"\nc\"\r\n\n\"\",5\" pan,\r\"open,"),
              (Rows{{"id", "a,\"b\"\nc"}, {""}, {"", "5\" pan", ""}, {"open,"}}));
}

TEST(Csv, DropsSurplusColumnsAndTrailingEmptyLines) {
    // The third column is dropped but still read, or the line break in its quotes would start a
    // row. A row of empty fields counts as empty too.
    EXPECT_EQ(Csv::Parse("a,b,\"c\nd\"\ne\n,\n\n", {.maxColumns = 2}), (Rows{{"a", "b"}, {"e"}}));
    EXPECT_EQ(Csv::Parse("a\n\n", {.dropTrailingEmptyLines = false}), (Rows{{"a"}, {""}}));
}

TEST(Version, ComparesPartByPart) {
    EXPECT_LT(Version::Parse("1.9.9"), Version::Parse("1.10.0"));
    // A part left out ranks below a zero.
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
    EXPECT_EQ(Version::Parse(" 1. 4.0\r").ToString(), "1.4.0");
    for (const char* text : {"1", "1.2.3.4.5", "1..2", "1.-2", "1.x"}) {
        EXPECT_FALSE(Version::TryParse(text)) << text;
    }
}
