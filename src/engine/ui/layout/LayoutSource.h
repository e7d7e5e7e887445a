#pragma once

#include "engine/core/Math.h"

enum class Axis { Horizontal, Vertical };

inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The room that something asks for along one axis, in canvas units.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share, weighed against its siblings', of what is left once all have their preferred size.
    float flexible = 0;
};

/// A component tells layout how big its object would like to be by also deriving from this.
class LayoutSource {
public:
    /// Asked in every frame, so it must be cheap and must not allocate. All widths are settled before any height is
    /// asked for, so a height may depend on the object's present width.
    virtual LayoutSize Measure(Axis axis) const = 0;

protected:
    ~LayoutSource() = default;
};
