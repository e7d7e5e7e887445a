/*
 * Builds short clock texts from durations and measures elapsed time from a start moment read from
 * the device's clock. Larger units displace smaller ones.
 */
#include "game/foundation/utilities/TimeTexts.h"

#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/platform/DeviceClock.h"

namespace {

constexpr std::string_view TwoUnits = "{0}:{1:00}";

struct Start {
    DateTime time = DeviceClock::UtcNow();
};

UntilQuit<Start> start;

} // namespace

std::string Utils::FormatTime(int hours, int minutes, int seconds) {
    if (hours > 0) {
        // The seconds are dropped here: 2 hours, 5 minutes and 40 seconds give "2:05".
        return Format(TwoUnits, hours, minutes);
    }
    return minutes > 0 ? Format(TwoUnits, minutes, seconds) : Format("{0}s", seconds);
}

std::string Utils::FormatTimeSpan(TimeSpan span) {
    return FormatTime(static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

std::string Utils::FormatForTimer(int milliseconds) {
    // Whole seconds only: 9,900 ms gives "0:09". Minutes are not carried into hours, so 3,725,000
    // ms gives "62:05".
    const int seconds = milliseconds / 1000;
    return Format(TwoUnits, seconds / 60, seconds % 60);
}

float Utils::RealtimeSinceStartup() {
    // Read in a statement of its own, because the operands of a subtraction have no fixed order
    // and the origin must be taken before the second reading.
    const DateTime origin = start->time;
    return static_cast<float>((DeviceClock::UtcNow() - origin).TotalSeconds());
}
