#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Lines its children up from left to right or from top to bottom; see `RowLayout` and `ColumnLayout`.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& schema);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    LayoutSize Measure(Axis axis) const override;

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    void Arrange(Axis axis) override;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    LayoutSize MeasureMember(const Object& child, Axis axis) const;

    /// Who decides the children's size along one axis.
    enum class Sizing {
        /// Each keeps its own.
        Own,
        /// Each gets what it asks for, and no less than its minimum when there is not room for that.
        Preferred,
        /// As `Preferred`, and all of them grow to fill the group.
        Fill,
    };

    Sizing SizingOf(Axis axis) const { return axis == Axis::Horizontal ? _widths : _heights; }

    Axis _direction;
    float _spacing = 0;
    Sizing _widths = Sizing::Own;
    Sizing _heights = Sizing::Own;
    /// Puts the first child last, as in a list that grows upward.
    bool _reversed = false;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};
