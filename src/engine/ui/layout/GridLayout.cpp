/*
 * Places members in equal cells by their index alone, counting along each row. `CountColumns`
 * settles the shape: a set column count goes first, then a set row count, then the width at hand.
 * In that last case the height depends on the present width, so widths must be settled first.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(GridLayout);

namespace {

/// Keeps a rounding error from costing a column that fits exactly.
constexpr float FitTolerance = 0.01f;

// 7 members in 3 columns give (7 + 2) / 3 = 3 rows.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<LayoutGroup>();
    schema.Field("cellSize", &GridLayout::_cellSize);
    schema.Field("spacing", &GridLayout::_spacing);
    schema.Field("columns", &GridLayout::_columns);
    schema.Field("rows", &GridLayout::_rows);
}

int GridLayout::CountMembers() const {
    int count = 0;
    ForEachMember([&count](const Object&) { ++count; });
    return count;
}

int GridLayout::CountColumns(int members) const {
    int columns = members;
    if (_columns > 0) {
        columns = _columns;
    } else if (_rows > 0) {
        columns = DivideRoundingUp(members, _rows);
    } else if (const float step = _cellSize.x + _spacing.x; step > 0) {
        // A line has one gap fewer than it has cells, so one spacing is added before dividing. In
        // a room of 320, cells of 100 with a spacing of 10 give 330 / 110 = 3 columns.
        columns = int((Room(Axis::Horizontal) + _spacing.x + FitTolerance) / step);
    }
    // At least 1 even when there are no members, since the callers divide by it.
    return std::max(std::min(columns, members), 1);
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? float(cells) * Along(_cellSize + _spacing, axis) - Along(_spacing, axis) : 0;
}

LayoutSize GridLayout::Measure(Axis axis) const {
    const int members = CountMembers();
    const auto padded = [&](int cells) { return Span(axis, std::min(cells, members)) + TotalPadding(axis); };
    if (axis == Axis::Horizontal && _columns <= 0 && _rows <= 0) {
        // The width is still open here, so the grid asks for one column at least and prefers a
        // shape close to a square in cell counts: 10 members give 4 columns.
        return {padded(1), padded(int(std::ceil(std::sqrt(members))))};
    }
    const int columns = CountColumns(members);
    const float size = padded(axis == Axis::Horizontal ? columns : DivideRoundingUp(members, columns));
    return {size, size};
}

void GridLayout::Arrange(Axis axis) {
    const int members = CountMembers();
    const int columns = CountColumns(members);
    const int cells = axis == Axis::Horizontal ? columns : DivideRoundingUp(members, columns);
    // One lead serves the whole grid, so a last row that is not full still lines up with the first
    // column.
    const float lead = Lead(axis, Room(axis) - Span(axis, cells));

    int index = 0;
    ForEachMember([&](Object& child) {
        // With 3 columns, index 7 lands in column 1 of row 2, both counted from 0.
        const int cell = axis == Axis::Horizontal ? index % columns : index / columns;
        Place(child, axis, lead + float(cell) * Along(_cellSize + _spacing, axis), Along(_cellSize, axis));
        ++index;
    });
}
