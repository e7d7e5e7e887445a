#pragma once

#include "engine/core/Math.h"
#include "engine/render/Tile.h"

#include <vector>

class XmlNode;

/// The cells from `min` up to, but not including, `max`.
struct CellRange {
    Int2 min{0};
    Int2 max{0};

    Int2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Int2 cell) const { return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y; }

    /// Calls `visit(Int2)` for each cell, with x running fastest.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                visit(Int2(x, y));
            }
        }
    }
};

/// A tilemap's cells, in a block that grows to hold whatever is put in it.
class TileGrid {
public:
    struct Cell {
        Ref<Tile> tile;
        /// Applied to the sprite, about its pivot.
        Affine matrix;
    };

    /// Reads a legend and rows of its symbols. Throws `ContentError`.
    static TileGrid FromXml(const XmlNode& element);

    /// An empty cell outside the range.
    const Cell& At(Int2 cell) const;
    void Set(Int2 cell, const Cell& value);

    const CellRange& Range() const { return _range; }
    /// No sprite goes beyond this rectangle around its cell's centre.
    const Rect& Reach() const { return _reach; }

private:
    void Cover(CellRange range);
    std::size_t IndexOf(Int2 cell) const;

    CellRange _range;
    std::vector<Cell> _cells;
    Rect _reach;
};
