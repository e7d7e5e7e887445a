#pragma once

#include <cstdint>

/// The frame clock, in seconds. Game time follows the time scale and real time does not; both move only between
/// frames, by the frame's capped length. For the date and the time of day, see `DeviceClock`.
class Time {
public:
    /// A longer frame counts as this long, so that a hitch slows the game down in place of skipping it ahead.
    static constexpr float MaxDelta = 1.0f / 20;

    static float Delta();
    static float RealDelta();
    /// Since the engine started.
    static double Now();
    static double RealNow();
    static std::int64_t Frame();

    /// 1 by default and after a game reset; 0 stops game time. A change takes effect with the next frame.
    static float Scale();
    static void SetScale(float scale);

    /// Begins the next frame. For the engine's loop.
    static void Advance(float realSeconds);
};
