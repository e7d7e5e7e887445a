#pragma once

#include "engine/core/Math.h"

#include <optional>

class Object;

/// The part of the screen where this one object, without its children, takes taps or else is drawn. None when it is
/// inactive, faded out, clipped away or off the screen.
std::optional<Rect> FootprintOf(const Object& object);
