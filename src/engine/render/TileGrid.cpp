/*
 * Turns rows of symbols into a block of cells, and grows that block when a tile is set outside it.
 * Cells lie row by row in one vector, so a change of range moves them to new indices. The reach is
 * kept alongside, to tell how far sprites may extend from their cells' centres.
 */
#include "engine/render/TileGrid.h"

#include "engine/assets/Xml.h"

#include <fmt/core.h>

#include <map>

namespace {

constexpr char EmptySymbol = '.';
const TileGrid::Cell EmptyCell;

TileGrid::Cell ReadCell(const XmlNode& key) {
    key.AllowOnly({"symbol", "tile", "offset", "rotation", "scale"});
    const std::string tile = key.Get("tile");
    const Affine matrix =
        Affine::From(key.Get("offset", Vec2(0)), key.Get("rotation", 0.0f), key.Get("scale", Vec2(1)));
    try {
        return {DataAsset::Load<Tile>(tile), matrix};
    } catch (const ContentError& error) {
        // Reports a tile that fails to load at the key that names it.
        key.Fail(error.what());
    }
}

std::map<char, TileGrid::Cell> ReadLegend(const XmlNode& element) {
    // The empty symbol is in the legend from the start, so a key that claims it is turned down as
    // taken.
    std::map<char, TileGrid::Cell> legend{{EmptySymbol, {}}};
    for (const XmlNode& child : element.Children()) {
        if (child.Name() == "Key") {
            const std::string symbol = child.Get("symbol");
            if (symbol.size() != 1 || !legend.emplace(symbol[0], ReadCell(child)).second) {
                child.Fail(fmt::format("the symbol \"{}\" is taken, or is not one character", symbol));
            }
        } else if (&child != element.Child("Rows")) {
            child.Fail("expected <Key> elements and one <Rows>");
        }
    }
    return legend;
}

} // namespace

TileGrid TileGrid::FromXml(const XmlNode& element) {
    element.AllowOnly({"origin"});
    const Int2 origin = element.Get("origin", Int2(0));
    const std::map<char, Cell> legend = ReadLegend(element);
    const XmlNode* text = element.Child("Rows");
    const std::vector<std::string_view> rows = text ? SplitWords(text->Text()) : std::vector<std::string_view>();
    if (rows.empty()) {
        element.Fail("needs <Rows> of symbols");
    }

    TileGrid grid;
    const Int2 size(rows[0].size(), rows.size());
    grid.Cover({origin, origin + size});
    for (int row = 0; row < size.y; ++row) {
        if (rows[row].size() != rows[0].size()) {
            text->Fail(fmt::format("row {} is not as long as the first", row + 1));
        }
        for (int column = 0; column < size.x; ++column) {
            const auto key = legend.find(rows[row][column]);
            if (key == legend.end()) {
                text->Fail(fmt::format("row {}: no <Key> explains \"{}\"", row + 1, rows[row][column]));
            }
            // Text runs from the top down but y runs up: of three rows at origin y 0, the first
            // lands at y 2 and the last at y 0.
            grid.Set(origin + Int2(column, size.y - 1 - row), key->second);
        }
    }
    return grid;
}

const TileGrid::Cell& TileGrid::At(Int2 cell) const {
    return _range.Contains(cell) ? _cells[IndexOf(cell)] : EmptyCell;
}

void TileGrid::Set(Int2 cell, const Cell& value) {
    if (!_range.Contains(cell)) {
        // Clearing a cell outside the block changes nothing, so the block need not grow.
        if (!value.tile) {
            return;
        }
        Cover({cell, cell + 1});
    }
    _cells[IndexOf(cell)] = value;
    if (value.tile && value.tile->GetSprite()) {
        // The reach only widens. Replacing or clearing a tile does not narrow it, so it is an
        // upper bound.
        _reach = _reach.Union(value.matrix.Bounds(value.tile->GetSprite()->TrimmedBounds()));
    }
}

void TileGrid::Cover(CellRange range) {
    TileGrid grown;
    grown._range =
        _range.IsEmpty() ? range : CellRange{glm::min(_range.min, range.min), glm::max(_range.max, range.max)};
    grown._cells.resize(std::size_t(grown._range.Size().x) * grown._range.Size().y);
    grown._reach = _reach;
    // Each old cell is copied by its coordinates, since its index depends on the range's corner
    // and width.
    _range.ForEach([&](Int2 cell) { grown._cells[grown.IndexOf(cell)] = At(cell); });
    *this = std::move(grown);
}

std::size_t TileGrid::IndexOf(Int2 cell) const {
    // For a range from (-1, 0) to (3, 2), which is 4 wide, cell (0, 1) is at 1 * 4 + 1 = 5. The
    // cell must lie in the range.
    return std::size_t(cell.y - _range.min.y) * _range.Size().x + (cell.x - _range.min.x);
}
