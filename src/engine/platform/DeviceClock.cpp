/*
 * Readings come from the system's clocks or, while a set of virtual clocks is present in the
 * shared state, from that set alone. Local time is derived: the UTC time is read first and then
 * moved by the zone offset that holds at that moment. `UseVirtual` puts the virtual set in place,
 * `Advance` moves it, and `UseReal` drops it and begins a new monotonic count.
 */
#include "engine/platform/DeviceClock.h"

#include "engine/core/Statics.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

struct VirtualClocks {
    DateTime utcNow;
    TimeSpan zoneOffset;
    TimeSpan elapsed;
};

struct Clocks {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::optional<VirtualClocks> virtualClocks;
};

UntilQuit<Clocks> clocks;

TimeSpan ToSpan(auto duration) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(duration).count());
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    if (clocks->virtualClocks) {
        return clocks->virtualClocks->zoneOffset;
    }
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    // The offset counts eastward from UTC and includes summer time. When the system cannot convert
    // the time, the offset is zero.
    return localtime_r(&seconds, &local) ? ToSpan(std::chrono::seconds(local.tm_gmtoff)) : TimeSpan();
}

} // namespace

DateTime DeviceClock::UtcNow() {
    if (IsVirtual()) {
        return clocks->virtualClocks->utcNow;
    }
    return DateTime::UnixEpoch() + ToSpan(std::chrono::system_clock::now().time_since_epoch());
}

DateTime DeviceClock::LocalNow() {
    return ToLocal(UtcNow());
}

TimeSpan DeviceClock::Monotonic() {
    // Taken before the clock is read below, so that the start cannot be later than the reading
    // even if this access were to create the state.
    const auto start = clocks->start;
    return IsVirtual() ? clocks->virtualClocks->elapsed : ToSpan(std::chrono::steady_clock::now() - start);
}

DateTime DeviceClock::ToLocal(DateTime utc) {
    return utc.Kind() == DateTimeKind::Local ? utc : (utc + ZoneOffsetAt(utc)).WithKind(DateTimeKind::Local);
}

DateTime DeviceClock::ToUtc(DateTime local) {
    if (local.Kind() == DateTimeKind::Utc) {
        return local;
    }
    // The offset depends on the answer. A first guess lands on the right side of a change to or from summer time.
    const DateTime guess = local - ZoneOffsetAt(local);
    // With +1 h in winter, +2 h in summer and the change at 01:00 UTC, take 01:30 local on that
    // morning. Read as UTC it gives +2 h and a guess of 23:30 the day before, where +1 h holds, so
    // the answer is 00:30 UTC.
    return (local - ZoneOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

void DeviceClock::UseReal() {
    *clocks = {};
}

void DeviceClock::UseVirtual(DateTime utcNow, TimeSpan zoneOffset) {
    // Setting a new virtual date keeps the elapsed time, so `Monotonic` does not jump back. Coming
    // from the real clocks it begins at zero.
    const TimeSpan elapsed = IsVirtual() ? Monotonic() : TimeSpan();
    clocks->virtualClocks = {utcNow.WithKind(DateTimeKind::Utc), zoneOffset, elapsed};
}

bool DeviceClock::IsVirtual() {
    return clocks->virtualClocks.has_value();
}

void DeviceClock::Advance(TimeSpan span) {
    if (!IsVirtual()) {
        throw std::logic_error("Only a virtual clock can be moved");
    }
    clocks->virtualClocks->utcNow += span;
    // A span of minus one hour moves the date back by an hour and adds nothing here.
    clocks->virtualClocks->elapsed += std::max(span, TimeSpan());
}
