/*
 * Covers the calendar arithmetic, the two written forms and the reading of dates, along with
 * TimeSpan. Dates count ticks of 100 nanoseconds from the start of year 1 and stop at the ends of
 * the calendar, whereas a span may be negative. Text that is no real date or time raises
 * FormatError.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <gtest/gtest.h>

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1), DateTime());
    // 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).DayOfYear(), 366);
    // 24 hours lead to 18:00 on 29 February, as 2024 is a leap year, and the other 6.5 to 00:30 on
    // 1 March.
    EXPECT_EQ(DateTime(2024, 2, 28, 18).AddHours(30.5).ToString(), "03/01/2024 00:30:00");
    EXPECT_EQ(DateTime(2024, 2, 28, 18).Date(), DateTime(2024, 2, 28));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(-3), DateTime());
    // The sum is far outside a 64-bit tick count, so the limit has to apply before any conversion
    // to an integer.
    EXPECT_EQ(DateTime::UnixEpoch().AddHours(1e300), DateTime::MaxValue());
    EXPECT_EQ((DateTime() - DateTime(2024, 1, 1)).Days(), -738'885);
}

TEST(DateTime, WritesBothSavedForms) {
    const DateTime second(2024, 3, 9, 17, 5, 30, DateTimeKind::Utc);
    // The exact form shows Z for UTC alone; the millisecond form adds it to the plain date too.
    // Milliseconds are cut, not rounded: 1,209,000 ticks are 120.9 ms and give .12, with the final
    // zero dropped.
    const struct {
        DateTime date;
        const char* exact;
        const char* inMilliseconds;
    } cases[] = {
        {DateTime(), "0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
        {second, "2024-03-09T17:05:30Z", "2024-03-09T17:05:30Z"},
        {second + TimeSpan::FromTicks(9'999), "2024-03-09T17:05:30.0009999Z", "2024-03-09T17:05:30Z"},
        {second + TimeSpan::FromTicks(1'209'000), "2024-03-09T17:05:30.1209Z", "2024-03-09T17:05:30.12Z"},
    };
    for (const auto& [date, exact, inMilliseconds] : cases) {
        EXPECT_EQ(date.ToIsoString(), exact);
        EXPECT_EQ(date.ToIsoMillisecondsString(), inMilliseconds);
        EXPECT_EQ(DateTime::Parse(exact).ToIsoString(), exact);
    }
}

TEST(DateTime, ReadsWhatPeopleWrite) {
    // An offset is taken off to reach UTC, so 01:00+02:30 falls on the evening before. Digits
    // beyond the seventh are cut, and dates with slashes put the month first.
    for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {" 2024-03-09\r", "2024-03-09T00:00:00"},
             {"2024-03-09 17:05", "2024-03-09T17:05:00"},
             {"2024-03-09T01:00:00+02:30", "2024-03-08T22:30:00Z"},
             {"2024-03-09T23:00:00.123456789-0100", "2024-03-10T00:00:00.1234567Z"},
             {"3/9/2024 12:15 AM", "2024-03-09T00:15:00"},
             {"03/09/2024 5:05:30 PM", "2024-03-09T17:05:30"},
         }) {
        EXPECT_EQ(DateTime::Parse(text).ToIsoString(), expected);
    }
    for (const char* text : {"", "None", "2024-02-30", "0000-01-01", "2024-03-09T24:00", "2024-03-09T", "2024-03-09x",
                             "2024-03-09T10:00+25:00", "3/9/2024 13:00 PM"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    }
}

TEST(TimeSpan, PartsAreTruncatedAndShareTheSign) {
    const TimeSpan span = TimeSpan::FromHours(25) + TimeSpan::FromSeconds(3599.9);
    EXPECT_EQ(span.ToString(), "1.01:59:59.9000000");
    EXPECT_EQ((-span).ToString(), "-1.01:59:59.9000000");
    // Parts are cut towards zero, so -59.9 seconds gives -59.
    EXPECT_EQ(std::tuple((-span).Days(), (-span).Hours(), (-span).Seconds()), std::tuple(-1, -1, -59));
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
}
