#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileGrid.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
class Tile;
class Tilemap;

/// A new decoration that pops into its cell with an overshoot. While it grows the cell stays empty, so the tile and
/// its stand-in are never seen together; the tile is written back, with the cell's own matrix, when it has grown.
class SanctuaryAddDecorationEffect final : public Component {
public:
    static void Describe(Schema<SanctuaryAddDecorationEffect>& schema);

    /// Clears the cell and waits, at `position` in the world, at the size that the tile will have there.
    void Setup(Asset<Sprite> sprite, Vec3 position, Ref<Tile> cleanTile, Ref<Tilemap> decorationsTilemap, Int2 cell);
    /// After `delay` seconds the sprite grows in, and then the clean tile takes its place.
    void ShowEffect(float delay);

private:
    Routine CoShow(float delay);

    Ref<SpriteRenderer> _decorationSprite;
    Ref<Tilemap> _decorationsTilemap;
    Ref<Tile> _tileToShow;
    Int2 _cell{0};
    Affine _tileToShowTransformMatrix;
};
