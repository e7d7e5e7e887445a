/*
 * Converts between calendar fields, text and a single tick count. Reading goes through DateReader,
 * which fills Fields step by step, has ToTicks check them and then moves the result to UTC if a
 * zone was given. Writing goes the other way: the getters derive the calendar day and the time of
 * day from the ticks, and the text methods are built on those getters. FromTicks clamps its count
 * to the calendar, and the sums and differences that yield a date pass through it.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

constexpr int LastYear = 9999;
constexpr int FractionDigits = 7;
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days DayAfterLast = std::chrono::year(LastYear + 1) / 1 / 1;
// The last tick of year 9999, one before the midnight that would begin year 10000.
constexpr int64_t MaxTicks = (DayAfterLast - FirstDay).count() * TimeSpan::TicksPerDay - 1;

struct Fields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool IsBetween(int value, int first, int last) {
    return value >= first && value <= last;
}

std::optional<int64_t> ToTicks(const Fields& fields) {
    // The ranges are checked before the chrono types are built, because those hold small numbers
    // and do not keep values far out of range.
    if (!IsBetween(fields.year, 1, LastYear) || !IsBetween(fields.month, 1, 12) || !IsBetween(fields.day, 1, 31) ||
        !IsBetween(fields.hour, 0, 23) || !IsBetween(fields.minute, 0, 59) || !IsBetween(fields.second, 0, 59)) {
        return std::nullopt;
    }
    // A day up to 31 can still be missing from its month: 2023-02-29 passes the ranges but is not
    // ok().
    const std::chrono::year_month_day date = std::chrono::year(fields.year) / fields.month / fields.day;
    if (!date.ok()) {
        return std::nullopt;
    }
    return (std::chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay +
           fields.hour * TimeSpan::TicksPerHour + fields.minute * TimeSpan::TicksPerMinute +
           fields.second * TimeSpan::TicksPerSecond;
}

// Ticks are never negative here, so the division rounds down to the day that holds them.
std::chrono::year_month_day CalendarDay(int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

std::string IsoText(DateTime date, int64_t ticksPerStep) {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{}", date.Year(), date.Month(), date.Day(), date.ToLongTimeString());
    // Dividing and multiplying by the step cuts off the finer digits. With a step of 10,000 ticks,
    // 1,234,567 becomes 1,230,000.
    const int64_t fraction = date.Ticks() % TimeSpan::TicksPerSecond / ticksPerStep * ticksPerStep;
    if (fraction != 0) {
        // The zeros in front must be padded in before those at the end are cut: 50,000 ticks
        // become ".0050000" and then ".005". A zero fraction never gets here, so no bare point is
        // left.
        text += fmt::format(".{:0{}}", fraction, FractionDigits);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

/// Reads a date from left to right. Each step takes its text off the front and tells whether it was sound.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    std::optional<DateTime> Read() {
        if (!ReadDate()) {
            return std::nullopt;
        }
        // The order matters, as each step reads on from where the last one stopped. A date without
        // a time skips all three and keeps the kind Unspecified.
        if ((Take("T") || Take(" ")) && !(ReadTime() && ReadHalfOfDay() && ReadZone())) {
            return std::nullopt;
        }
        const std::optional<int64_t> ticks = ToTicks(_fields);
        if (!ticks || !_rest.empty()) {
            return std::nullopt;
        }
        // The offset is how far the written clock is ahead of UTC, so it is subtracted:
        // 17:05+02:00 becomes 15:05 UTC. Without a zone it is zero.
        return DateTime::FromTicks(*ticks + _fraction, _kind) - _zoneOffset;
    }

private:
    bool ReadDate() {
        // A slash anywhere in the text selects the month-first form; otherwise the year comes
        // first.
        if (_rest.find('/') != std::string_view::npos) {
            return Number(_fields.month, 1, 2) && Take("/") && Number(_fields.day, 1, 2) && Take("/") &&
                   Number(_fields.year, 4, 4);
        }
        return Number(_fields.year, 4, 4) && Take("-") && Number(_fields.month, 1, 2) && Take("-") &&
               Number(_fields.day, 1, 2);
    }

    bool ReadTime() {
        if (!Number(_fields.hour, 1, 2) || !Take(":") || !Number(_fields.minute, 2, 2)) {
            return false;
        }
        if (!Take(":")) {
            return true;
        }
        if (!Number(_fields.second, 2, 2)) {
            return false;
        }
        if (Take(".")) {
            ReadFraction();
        }
        return true;
    }

    // Each digit is worth a tenth of the one before, so ".25" adds 2 * 1,000,000 and 5 * 100,000
    // ticks. From the eighth digit on the worth is 0: such digits are consumed but add nothing.
    void ReadFraction() {
        int64_t worth = TimeSpan::TicksPerSecond;
        for (int digit = 0; Number(digit, 1, 1);) {
            worth /= 10;
            _fraction += digit * worth;
        }
    }

    bool ReadHalfOfDay() {
        const bool afternoon = Take(" PM");
        if (!afternoon && !Take(" AM")) {
            return true;
        }
        // Tested before the hour is rewritten, since 13 PM and 0 AM must be refused. The remainder
        // turns 12 AM into 0 and 12 PM into 12, while 5 PM becomes 17.
        const bool isOnDial = IsBetween(_fields.hour, 1, 12);
        _fields.hour = _fields.hour % 12 + (afternoon ? 12 : 0);
        return isOnDial;
    }

    bool ReadZone() {
        if (_rest.empty()) {
            return true;
        }
        _kind = DateTimeKind::Utc;
        if (Take("Z")) {
            return true;
        }
        const bool west = Take("-");
        int hours = 0;
        int minutes = 0;
        if (!(west || Take("+")) || !Number(hours, 2, 2)) {
            return false;
        }
        // Minutes may follow with or without a colon, or be absent: "+02:00", "+0200" and "+02"
        // mean the same. After a colon they are required.
        if ((Take(":") || !_rest.empty()) && !Number(minutes, 2, 2)) {
            return false;
        }
        _zoneOffset = TimeSpan::FromMinutes((hours * 60 + minutes) * (west ? -1 : 1));
        return hours < 24 && minutes < 60;
    }

    // Leaves the text untouched when it does not match, so callers can try one alternative after
    // another.
    bool Take(std::string_view expected) {
        if (!_rest.starts_with(expected)) {
            return false;
        }
        _rest.remove_prefix(expected.size());
        return true;
    }

    // Reads at most `mostDigits` digits and leaves further ones in place, where the next step
    // meets them. The digits it found are gone even when they are too few.
    bool Number(int& value, size_t fewestDigits, size_t mostDigits) {
        size_t count = 0;
        value = 0;
        while (count < std::min(mostDigits, _rest.size()) && IsBetween(_rest[count], '0', '9')) {
            value = value * 10 + (_rest[count++] - '0');
        }
        _rest.remove_prefix(count);
        return count >= fewestDigits;
    }

    std::string_view _rest;
    Fields _fields;
    // Ticks past the whole second, kept apart because Fields goes no finer than seconds.
    int64_t _fraction = 0;
    TimeSpan _zoneOffset;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const std::optional<int64_t> ticks = ToTicks({year, month, day, hour, minute, second});
    if (!ticks) {
        throw std::out_of_range(
            fmt::format("There is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = *ticks;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime date;
    // This clamp is what makes date arithmetic stop at the first and last tick.
    date._ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    date._kind = kind;
    return date;
}

DateTime DateTime::MaxValue() {
    return FromTicks(MaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return DateReader(Strings::Trim(text)).Read();
}

DateTime DateTime::Parse(std::string_view text) {
    return ValueOrFormatError(TryParse(text), text, "a date");
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::DayOfYear() const {
    // The first of January is zero days after itself, hence the 1: for 2024-03-09 it is 31 + 29 +
    // 8 + 1 = 69.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToIsoString() const {
    return IsoText(*this, 1) + (_kind == DateTimeKind::Utc ? "Z" : "");
}

std::string DateTime::ToIsoMillisecondsString() const {
    return IsoText(*this, TimeSpan::TicksPerMillisecond) + "Z";
}

// Leaves out the fraction and the kind, so parsing this text again restores the date only to the
// second.
std::string DateTime::ToString() const {
    return ToShortDateString() + " " + ToLongTimeString();
}

std::string DateTime::ToShortDateString() const {
    return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year());
}

std::string DateTime::ToShortTimeString() const {
    return fmt::format("{:02}:{:02}", Hour(), Minute());
}

std::string DateTime::ToLongTimeString() const {
    return fmt::format("{:02}:{:02}:{:02}", Hour(), Minute(), Second());
}
