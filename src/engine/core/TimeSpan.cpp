/*
 * Builds spans from fractional amounts of a unit, all through one helper that rounds and limits
 * them, and writes a span as text.
 */
#include "engine/core/TimeSpan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

// About 3.2e18 ticks, so even the sum of two such spans fits an `int64`.
constexpr double LongestSpanTicks = 10'000 * 366.0 * TimeSpan::TicksPerDay;

TimeSpan FromUnits(double amount, int64_t ticksPerUnit) {
    // Clamping lets NaN through, and rounding it to an integer has no defined result.
    if (std::isnan(amount)) {
        return {};
    }
    const double ticks = amount * static_cast<double>(ticksPerUnit);
    return TimeSpan::FromTicks(std::llround(std::clamp(ticks, -LongestSpanTicks, LongestSpanTicks)));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

std::string TimeSpan::ToString() const {
    // The parts of a negative span are negative, so the sign is written once and the rest comes
    // from the absolute length: -90 s gives "-00:01:30".
    const TimeSpan length = Abs();
    std::string text = _ticks < 0 ? "-" : "";
    if (length.Days() != 0) {
        text += fmt::format("{}.", length.Days());
    }
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    if (const int64_t fraction = length._ticks % TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}
