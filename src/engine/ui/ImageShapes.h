#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Direction.h"

class DrawList;
class Sprite;

// The shapes that an `Image` is made of. A null sprite is plain colour.

/// The width and height that a sprite's border takes up.
Vec2 BorderSize(const Sprite& sprite);

/// Stretches the sprite over `box` and shows only `part`, given as fractions of the box.
void AddPart(DrawList& list, const Sprite* sprite, const Rect& box, const Rect& part, Color color);

/// Stretches the sprite over `box` and shows a sector of it, from the side `start` through this many turns
/// counter-clockwise.
void AddSector(DrawList& list, const Sprite* sprite, const Rect& box, Direction start, float turns, Color color);

/// Stretches only what is inside the sprite's border. The corners shrink, keeping their shape, if they do not fit.
void AddSliced(DrawList& list, const Sprite& sprite, const Rect& box, float borderScale, Color color);
