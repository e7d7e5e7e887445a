#pragma once

#include "engine/core/DateTime.h"

/// The device's clocks: the real ones, or virtual ones that tests and the play driver move at will. Main thread only.
class DeviceClock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    /// Time since the engine started. Unlike frame time it is never capped, and setting the date does not move it.
    static TimeSpan Monotonic();

    /// Each takes its argument as read from the other clock, unless its kind says that there is nothing to convert.
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    /// Starts afresh on the real clocks.
    static void UseReal();
    /// From here on the clocks move only through `Advance`, which the engine calls with each frame's length.
    static void UseVirtual(DateTime utcNow, TimeSpan zoneOffset = {});
    static bool IsVirtual();
    /// Lets time pass on the virtual clocks. A negative span sets the date back and leaves `Monotonic` alone.
    static void Advance(TimeSpan span);
};
