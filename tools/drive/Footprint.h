#pragma once

#include "engine/core/Math.h"

#include <optional>

class Object;

/// The part of the screen where this one object, without its children, takes taps or else is drawn. None when it is
/// inactive, faded out, clipped away or off the screen.
std::optional<Rect> FootprintOf(const Object& object);

/// Where a graphic on a canvas lies in screen pixels, faded and clipped as for `FootprintOf` but not cut to the
/// screen, so that it may reach past an edge. None for anything else.
std::optional<Rect> UncutFootprintOf(const Object& object);
