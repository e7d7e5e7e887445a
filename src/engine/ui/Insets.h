#pragma once

#include "engine/core/Math.h"

#include <string_view>

/// A margin along each of the four sides of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }
};

/// "left bottom right top", "sides ends", or one number for all four.
void ParseValue(std::string_view text, Insets& value);
