#pragma once

#include "engine/core/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

/// Which clock a date was read from. It only decides how the date is written, never how dates compare.
enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

/// A moment of the years 1 to 9999, counted in ticks of 100 ns. The default value is the zero date, the first
/// moment of year 1, which stands for "never" in saved data. Arithmetic stops at the ends of the calendar.
/// The present moment comes from DeviceClock.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range when there is no such day or time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    /// Reads ISO 8601 ("2024-03-09", "2024-03-09 17:05", "2024-03-09T17:05:30.25Z", "...+02:00") or the form of
    /// ToString ("03/09/2024 17:05:30", also with "AM" or "PM"). A text that names its zone gives UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As TryParse, but throws FormatError.
    static DateTime Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    /// The same ticks, marked as read from another clock.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1 to 366.
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// "2024-03-09T17:05:30.1234567Z": every tick, without trailing zeros, and "Z" only for UTC.
    std::string ToIsoString() const;
    /// "2024-03-09T17:05:30.123Z": cut to milliseconds, without trailing zeros, and "Z" whatever the kind.
    std::string ToIsoMillisecondsString() const;
    /// "03/09/2024 17:05:30"
    std::string ToString() const;
    /// "03/09/2024"
    std::string ToShortDateString() const;
    /// "17:05"
    std::string ToShortTimeString() const;
    /// "17:05:30"
    std::string ToLongTimeString() const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
