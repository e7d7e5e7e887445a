#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Puts its children into cells of one size, row after row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }

    LayoutSize Measure(Axis axis) const override;

private:
    void Arrange(Axis axis) override;
    int CountMembers() const;
    int CountColumns(int members) const;
    /// The length of this many cells in a line.
    float Span(Axis axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    /// Set at most one of the two. With neither, there are as many columns as fit.
    int _columns = 0;
    int _rows = 0;
};
