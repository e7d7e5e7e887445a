#pragma once

#include <concepts>
#include <cstdint>

/// The frame clock. Game time follows the time scale and real time does not; both move only between frames, by the
/// frame's capped length. Each clock counts whole ticks, so that a sum of frames is exact: sixty frames of 1/60 s are
/// one second to the tick, and a limit of N s is reached in the frame at N s, never a frame early or late. Whatever
/// decides when something happens compares ticks; the seconds are for motion and display. For the date and the time
/// of day, see `DeviceClock`.
class Time {
public:
    /// An instant on one of the clocks, or a length of time, in ticks.
    using Ticks = std::int64_t;

    /// Chosen so that a frame at the usual rates (24, 25, 30, 50, 60, 120 or 240 a second) and the longest frame
    /// last a whole number of ticks, and so does a date's tick of 100 ns. An `int64` of them lasts for centuries.
    static constexpr Ticks TicksPerSecond = 600'000'000;
    /// The frame of the fixed steppers: tests, the driver and the benchmarks.
    static constexpr Ticks FixedFrame = TicksPerSecond / 60;
    /// A longer frame counts as this long, so that a hitch slows the game down in place of skipping it ahead.
    static constexpr Ticks MaxDelta = TicksPerSecond / 20;

    /// The frame's length in seconds, for motion.
    static float Delta();
    static float RealDelta();
    static Ticks DeltaTicks();
    static Ticks RealDeltaTicks();
    /// Since the engine started.
    static Ticks NowTicks();
    static Ticks RealNowTicks();
    static double Now();
    static double RealNow();
    static std::int64_t Frame();

    /// Exact differences, for a limit in ticks.
    static Ticks Since(Ticks instant) { return NowTicks() - instant; }
    static Ticks RealSince(Ticks instant) { return RealNowTicks() - instant; }
    /// The same in seconds, for a share of a span: divided by the span's own `float` length, it is 1 in the frame
    /// that the span ends in.
    static float SecondsSince(Ticks instant) { return static_cast<float>(ToSeconds(Since(instant))); }
    static float RealSecondsSince(Ticks instant) { return static_cast<float>(ToSeconds(RealSince(instant))); }

    /// To the nearest tick, and no more than three centuries either way; NaN is none. A `float` counts as the
    /// shortest decimal that reads back as it, which is what was written in the code or the content: 0.3f is 0.3 s,
    /// not 0.30000001 s, and so 18 frames of 1/60 s.
    static Ticks ToTicks(double seconds);
    static Ticks ToTicks(float seconds);
    template <std::integral Whole>
    static Ticks ToTicks(Whole seconds) {
        return ToTicks(static_cast<double>(seconds));
    }
    static constexpr double ToSeconds(Ticks ticks) {
        return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
    }

    /// 1 by default and after a game reset; 0 stops game time. A change takes effect with the next frame.
    static float Scale();
    static void SetScale(float scale);

    /// Begins the next frame, which lasted that long in real time. For the engine's loop.
    static void Advance(Ticks realTicks);
};
