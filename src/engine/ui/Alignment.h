#pragma once

#include "engine/core/Math.h"

enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of a rectangle, from its bottom left.
inline Vec2 FractionOf(Alignment alignment) {
    const int column = int(alignment) % 3;
    const int row = int(alignment) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}
