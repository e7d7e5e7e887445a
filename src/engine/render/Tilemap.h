#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TileGrid.h"

enum class CellLayout {
    Rectangular,
    /// Diamonds: x runs up to the right and y up to the left.
    Isometric,
};

/// A grid of tiles, drawn from back to front as one renderer, and only where it is in view. A tile's sprite has its
/// pivot at the centre of its cell, and that of cell (0, 0) is the object's position. A disabled tilemap still
/// answers, which suits one that only holds data.
class Tilemap final : public Renderer {
public:
    static void Describe(Schema<Tilemap>& schema);

    Ref<Tile> GetTile(Int2 cell) const { return _cells.At(cell).tile; }
    bool HasTile(Int2 cell) const { return bool(GetTile(cell)); }
    /// Another tile keeps the cell's matrix; none clears that as well.
    void SetTile(Int2 cell, Ref<Tile> tile);
    Asset<Sprite> GetSprite(Int2 cell) const;

    /// Applied to the cell's sprite, about its pivot.
    Affine GetMatrix(Int2 cell) const { return _cells.At(cell).matrix; }
    /// Does nothing to an empty cell.
    void SetMatrix(Int2 cell, const Affine& matrix);

    /// Holds every cell that has a tile.
    CellRange CellBounds() const { return _cells.Range(); }
    /// The cell's centre.
    Vec3 CellToWorld(Int2 cell) const;
    Int2 WorldToCell(Vec2 point) const;

    void Draw(DrawList& list) override;
    void Validate() const override;

private:
    Affine CellToLocal() const;
    CellRange CellsReaching(const Rect& area) const;
    void DrawCell(Int2 cell, const Affine& toWorld, DrawList& list) const;

    CellLayout _layout = CellLayout::Rectangular;
    Vec2 _cellSize{1};
    Color _color;
    TileGrid _cells;
};
