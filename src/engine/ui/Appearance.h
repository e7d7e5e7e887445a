#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// What the objects above a graphic do to its picture. None of it changes the objects themselves or where they
/// take taps, so it never fights with a tween or an animation.
struct Appearance {
    Color tint;
    /// See `DrawList::SetDrained`.
    bool drained = false;
    /// Applied in world space, after each object's own transformation.
    Affine distortion;
};

/// A component changes how its object and everything under it is drawn by also deriving from this.
class AppearanceModifier {
public:
    virtual void Modify(Appearance& appearance) const = 0;

protected:
    ~AppearanceModifier() = default;
};
