#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileGrid.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
class Tile;
class Tilemap;

/// Cuts one dirty ground tile away with a snip and a spray of grass, and leaves the clean tile in its cell. It comes
/// from a pool, shows the dirty tile where it is set up, and goes back by deactivating itself.
class SanctuaryRemoveDirtyTileEffect final : public Component {
public:
    static void Describe(Schema<SanctuaryRemoveDirtyTileEffect>& schema);

    /// Covers the cell, at `position` in the world, with the dirty tile's sprite until the effect is shown.
    void Setup(Asset<Sprite> dirtySprite, Vec3 position, Ref<Tile> cleanTile, Ref<Tilemap> baseTilemap, Int2 cell);
    /// After `delay` seconds the dirty tile goes, and the clean tile is written into the base tilemap's cell.
    void ShowEffect(float delay);

private:
    Routine CoShow(float delay);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Tilemap> _baseTilemap;
    Ref<Tile> _cleanTile;
    Int2 _cell{0};
};
