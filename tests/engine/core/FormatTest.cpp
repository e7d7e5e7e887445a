/*
 * Checks that Format fills numbered places by value and specifier, and gives back a faulty pattern
 * as it stands instead of throwing.
 */
#include "engine/core/Format.h"

#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

TEST(Format, FillsPlacesWithEveryKindOfValue) {
    // Inserted text is not searched for places again.
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", "a", std::string("{0}")), "{0}a{0} {a}");
    EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5}", 0.1f, 2.0, true, 'c', DateTimeKind::Utc, TimeSpan::FromMinutes(1)),
              "0.1 2 True c Utc 00:01:00");
}

TEST(Format, WritesNumbersAsTheSpecifierAsks) {
    EXPECT_EQ(Format("{0:00} {1:00} {2:D2} {2:X2} {0:X2}", 5, -5, 171), "05 -05 171 AB 05");
    // Halves round away from zero, and -0.2 becomes 0 without a minus sign.
    EXPECT_EQ(Format("{0:F0} {1:F0} {2:F0} {0:F2} {3:F1}", 2.5f, -2.5, -0.2, 7), "3 -3 0 2.50 7.0");
    EXPECT_EQ(Format("{0:N0} {1:N0} {2:N}", 999.5, -123'456, 1'234'567.891), "1,000 -123,456 1,234,567.89");
}

TEST(Format, SurvivesBrokenTranslations) {
    for (const char* pattern : {"{", "}", "{0", "a {} b", "{1}", "{-1}", "{name}", "{99999999999999999999}"}) {
        EXPECT_EQ(Format(pattern, 7), pattern);
    }
    EXPECT_EQ(Format("{ {0} {0:?} {0:} {1:D2}", 7, "x"), "{ 7 7 7 x");
    // Absurd digit counts must not produce huge strings.
    EXPECT_LT(Format("{0:D999999999}{0:F999999999}", 7).size(), 100u);
}
