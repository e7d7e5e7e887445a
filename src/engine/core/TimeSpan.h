#pragma once

#include <compare>
#include <cstdint>
#include <string>

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    /// These round to the nearest tick. An amount beyond the calendar's ten thousand years is cut down to
    /// that, so that a wild number in a downloaded table cannot overflow a date.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts of the span as a clock shows them: truncated, and all negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks % TicksPerDay / TicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(_ticks % TicksPerHour / TicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(_ticks % TicksPerMinute / TicksPerSecond); }

    /// The whole span in one unit, with its fraction.
    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    constexpr TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", for the log.
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    int64_t _ticks = 0;
};
