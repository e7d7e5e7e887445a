/*
 * Draws a grid of tiles and converts between cells and the world. Both rest on one matrix from
 * cell coordinates to the object's space, in which whole numbers are cell centres. Drawing first
 * narrows the grid to the cells whose sprites can reach the visible rectangle, then visits those
 * from the highest down, so that lower tiles cover higher ones.
 */
#include "engine/render/Tilemap.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

template <>
struct FieldCodec<TileGrid> {
    static void Read(TileGrid& grid, const XmlNode& element, FieldReader&) { grid = TileGrid::FromXml(element); }
};

REGISTER_COMPONENT(Tilemap);

void Tilemap::Describe(Schema<Tilemap>& schema) {
    schema.Inherit<Renderer>();
    schema.Field("layout", &Tilemap::_layout);
    schema.Field("cellSize", &Tilemap::_cellSize);
    schema.Field("color", &Tilemap::_color);
    schema.Field("cells", &Tilemap::_cells);
}

void Tilemap::SetTile(Int2 cell, Ref<Tile> tile) {
    _cells.Set(cell, {tile, tile ? GetMatrix(cell) : Affine()});
}

Asset<Sprite> Tilemap::GetSprite(Int2 cell) const {
    const Ref<Tile> tile = GetTile(cell);
    return tile ? tile->GetSprite() : nullptr;
}

void Tilemap::SetMatrix(Int2 cell, const Affine& matrix) {
    if (const Ref<Tile> tile = GetTile(cell)) {
        _cells.Set(cell, {tile, matrix});
    }
}

Vec3 Tilemap::CellToWorld(Int2 cell) const {
    return {GetObject().ToWorld(CellToLocal().Point(cell)), GetObject().Position().z};
}

Int2 Tilemap::WorldToCell(Vec2 point) const {
    // Cell 2 runs from 1.5 to 2.5 in cell coordinates, so 1.6 becomes 2.1 and then 2.
    return glm::floor(CellToLocal().Inverse().Point(GetObject().ToLocal(point)) + 0.5f);
}

void Tilemap::Draw(DrawList& list) {
    const CellRange range = CellsReaching(list.VisibleRect());
    if (range.IsEmpty()) {
        return;
    }
    const Affine toWorld = GetObject().LocalToWorld();
    const Int2 last = range.max - 1;

    if (_layout == CellLayout::Rectangular) {
        range.ForEach([&](Int2 cell) { DrawCell({cell.x, last.y - (cell.y - range.min.y)}, toWorld, list); });
        return;
    }
    // Diamonds at the same height have the same x + y.
    for (int height = last.x + last.y; height >= range.min.x + range.min.y; --height) {
        // The limits keep both x and height - x in range: for cells (0, 0) to (1, 1), height 2
        // visits (1, 1), height 1 visits (0, 1) and (1, 0), and height 0 visits (0, 0).
        for (int x = std::max(range.min.x, height - last.y); x <= std::min(last.x, height - range.min.y); ++x) {
            DrawCell({x, height - x}, toWorld, list);
        }
    }
}

void Tilemap::Validate() const {
    if (_cellSize.x <= 0 || _cellSize.y <= 0) {
        throw std::invalid_argument("cellSize must be above 0");
    }
}

Affine Tilemap::CellToLocal() const {
    if (_layout == CellLayout::Isometric) {
        // A cell size of (2, 1) gives the steps (1, 0.5) for x and (-1, 0.5) for y.
        return {_cellSize / 2.0f, Vec2(-_cellSize.x, _cellSize.y) / 2.0f};
    }
    return {{_cellSize.x, 0}, {0, _cellSize.y}};
}

CellRange Tilemap::CellsReaching(const Rect& area) const {
    // A sprite spans from its centre plus the reach's min to its centre plus the reach's max, so
    // the area is widened by the opposite ends to find the centres that matter.
    const Rect centres = CellToLocal().Inverse().Bounds({area.min - _cells.Reach().max, area.max - _cells.Reach().min});
    const Vec2 lowest = _cells.Range().min;
    const Vec2 highest = _cells.Range().max;
    // Centres from 0.3 to 2.6 give cells 1 and 2: ceil makes the min 1, and floor plus 1 makes the
    // exclusive max 3. An area beside the grid clamps to an empty range.
    return {glm::clamp(glm::ceil(centres.min), lowest, highest),
            glm::clamp(glm::floor(centres.max) + 1.0f, lowest, highest)};
}

void Tilemap::DrawCell(Int2 cell, const Affine& toWorld, DrawList& list) const {
    const auto& [tile, matrix] = _cells.At(cell);
    if (tile && tile->GetSprite()) {
        // Read from the right: the cell's own matrix about the pivot, then the move to the cell's
        // centre, then the object's transform.
        list.SetTransform(toWorld * Affine{.origin = CellToLocal().Point(cell)} * matrix);
        list.AddSprite(*tile->GetSprite(), _color);
    }
}
