#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"

class Camera;
class Object;

/// What the `EventSystem` knows of one pointer when it calls a handler. Positions are pixels from the bottom left
/// of the screen.
struct PointerEvent {
    int pointerId = MousePointerId;
    Vec2 position{};
    /// The movement since the last frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// Notches turned in this frame, for `WheelHandler`; y is positive away from the player.
    Vec2 wheel{};

    /// The topmost object under the pointer.
    Ref<Object> hovered;
    /// The object that took the press, until the press ends.
    Ref<Object> pressed;
    /// The camera through which the press hit; empty on an overlay canvas.
    Ref<Camera> pressCamera;

    /// True from the beginning of a drag to its end, including the up and click that come just before the end.
    bool dragging = false;
    /// True for an up or an end of drag that is not the player letting go: focus was lost, the event system was
    /// switched off, or a drag took the press over. Let go of whatever is held, but do not take it for a tap.
    bool cancelled = false;
};
