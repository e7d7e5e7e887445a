#pragma once

#include "engine/ui/layout/LayoutSource.h"

/// The way in which a bar grows, or a handle moves, as its value rises.
enum class Direction { Right, Left, Up, Down };

inline Axis AxisOf(Direction direction) {
    return direction == Direction::Right || direction == Direction::Left ? Axis::Horizontal : Axis::Vertical;
}

/// Turns a value within 0..1 into a fraction from the left or bottom, and back.
inline float Oriented(Direction direction, float fraction) {
    return direction == Direction::Left || direction == Direction::Down ? 1 - fraction : fraction;
}

/// The stretch between two values, as fractions of a rectangle. It takes the rectangle's whole breadth.
inline Rect Stretch(Direction direction, float from, float to) {
    Rect stretch{Vec2(0), Vec2(1)};
    Along(stretch.min, AxisOf(direction)) = std::min(Oriented(direction, from), Oriented(direction, to));
    Along(stretch.max, AxisOf(direction)) = std::max(Oriented(direction, from), Oriented(direction, to));
    return stretch;
}
