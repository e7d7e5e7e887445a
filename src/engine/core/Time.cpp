/*
 * Keeps the clock that the whole engine reads, and converts seconds to ticks. Advance alone writes
 * the clock, once a frame, and the readers return what it stored, so their answers agree
 * throughout a frame.
 */
#include "engine/core/Time.h"

#include "engine/core/Statics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

struct FrameClock {
    Time::Ticks delta = 0;
    Time::Ticks realDelta = 0;
    Time::Ticks now = 0;
    Time::Ticks realNow = 0;
    std::int64_t frame = 0;
};

// The clock outlives a game reset, so instants noted before it stay comparable; the scale does
// not, and is made again as 1.
UntilQuit<FrameClock> frameClock;
UntilReset<float> timeScale{1.0f};

/// About three centuries: longer than any wait, and short enough that an instant this far off cannot overflow.
constexpr double LongestSpan = 1e10;

float ToFloatSeconds(Time::Ticks ticks) {
    return static_cast<float>(Time::ToSeconds(ticks));
}

} // namespace

float Time::Delta() {
    return ToFloatSeconds(frameClock->delta);
}

float Time::RealDelta() {
    return ToFloatSeconds(frameClock->realDelta);
}

Time::Ticks Time::DeltaTicks() {
    return frameClock->delta;
}

Time::Ticks Time::RealDeltaTicks() {
    return frameClock->realDelta;
}

Time::Ticks Time::NowTicks() {
    return frameClock->now;
}

Time::Ticks Time::RealNowTicks() {
    return frameClock->realNow;
}

double Time::Now() {
    return ToSeconds(frameClock->now);
}

double Time::RealNow() {
    return ToSeconds(frameClock->realNow);
}

std::int64_t Time::Frame() {
    return frameClock->frame;
}

Time::Ticks Time::ToTicks(double seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    // The limit comes to 6e18 ticks, and an `int64` holds about 9.2e18, which leaves room to add
    // the clock's present instant. Infinity is cut to the limit too.
    return std::llround(std::clamp(seconds, -LongestSpan, LongestSpan) * static_cast<double>(TicksPerSecond));
}

Time::Ticks Time::ToTicks(float seconds) {
    if (!std::isfinite(seconds)) {
        return ToTicks(static_cast<double>(seconds));
    }
    // Room for the longest shortest form of a float, "-1.17549435e-38".
    std::array<char, 32> text{};
    // Widened directly, 0.3f would give 180,000,007 ticks, just past the 180,000,000 of 18 fixed
    // frames, and a wait would end one frame late.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), seconds);
    double decimal = 0;
    std::from_chars(text.data(), written.ptr, decimal);
    return ToTicks(decimal);
}

float Time::Scale() {
    return *timeScale;
}

// A negative scale becomes 0, which stops game time and does not run it backwards.
void Time::SetScale(float scale) {
    *timeScale = std::max(scale, 0.0f);
}

void Time::Advance(Ticks realTicks) {
    frameClock->realDelta = std::clamp<Ticks>(realTicks, 0, MaxDelta);
    // At scale 1 the ticks are copied without rounding, so both clocks move by exactly the same
    // amount.
    frameClock->delta =
        *timeScale == 1 ? frameClock->realDelta : std::llround(static_cast<double>(frameClock->realDelta) * *timeScale);
    frameClock->realNow += frameClock->realDelta;
    frameClock->now += frameClock->delta;
    ++frameClock->frame;
}
