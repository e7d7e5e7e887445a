#pragma once

#include "engine/core/Math.h"

/// The id of the mouse. Fingers are numbered from 0, each taking the lowest number that is free.
constexpr int MousePointerId = -1;
/// Fingers beyond this many are ignored.
constexpr int MaxFingers = 10;

/// A finger or the mouse (with its first button) as it stands in this frame.
struct Pointer {
    enum class Phase {
        /// The mouse, with its button up.
        Hovering,
        /// Went down in this frame. A press lasts a frame at least, however quick the tap.
        Pressed,
        Held,
        /// Came up in this frame.
        Released,
        /// Was taken away in this frame without the player letting go, as when the window loses focus.
        Cancelled,
    };

    int id = MousePointerId;
    Phase phase = Phase::Hovering;
    /// Pixels from the bottom left of the screen.
    Vec2 position{};
    /// The movement since the last frame; zero in the frame of the press.
    Vec2 delta{};

    bool IsDown() const { return phase == Phase::Pressed || phase == Phase::Held; }
    bool HasEnded() const { return phase == Phase::Released || phase == Phase::Cancelled; }
};
