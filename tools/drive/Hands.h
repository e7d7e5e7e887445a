#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <string_view>

/// Makes a player's gestures by queueing the raw events that a device would, and runs frames until each has been
/// heard. Positions are pixels from the bottom left of the screen.
class Hands {
public:
    explicit Hands(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// One frame each. `pointerId` is a finger's number or `MousePointerId`.
    void Press(Vec2 position, int pointerId = 0);
    void Move(Vec2 position, int pointerId = 0);
    void Release(Vec2 position, int pointerId = 0);

    /// Down in one frame and up in the next.
    void Tap(Vec2 position, int pointerId = 0);
    /// Moves evenly over that many frames, and lets go in the one after.
    void Drag(Vec2 from, Vec2 to, int frames = 10, int pointerId = 0);
    /// Moves the mouse there first.
    void TurnWheel(Vec2 position, float notches);

    void Type(std::string_view text);
    void Strike(Key key);

private:
    std::function<void()> _runFrame;
};
