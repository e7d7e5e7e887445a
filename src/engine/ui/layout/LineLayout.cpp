/*
 * Shares the length of a group among its members along `_direction`, and sizes each member by
 * itself on the other axis. `MeasureMember` turns the sizing mode into a minimum, a preferred size
 * and a flexible weight, and both measuring and arranging build on it, so the two agree.
 * `ArrangeAlong` measures the whole line first, then gives each member its part of the shortage or
 * surplus.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Inherit<LayoutGroup>();
    schema.Field("spacing", &LineLayout::_spacing);
    schema.Field("widths", &LineLayout::_widths);
    schema.Field("heights", &LineLayout::_heights);
    schema.Field("reversed", &LineLayout::_reversed);
}

LayoutSize LineLayout::MeasureMember(const Object& child, Axis axis) const {
    if (SizingOf(axis) == Sizing::Own) {
        const float size = Layout::OwnSize(child, axis);
        // Minimum and preferred are equal and the weight is 0, so the member neither shrinks nor
        // grows.
        return {size, size, 0};
    }
    LayoutSize size = Layout::Measure(child, axis);
    if (SizingOf(axis) == Sizing::Fill) {
        // A larger weight from the child is kept, so members can still fill unequally.
        size.flexible = std::max(size.flexible, 1.0f);
    }
    return size;
}

LayoutSize LineLayout::Measure(Axis axis) const {
    LayoutSize total;
    float gap = 0;
    ForEachMember([&](const Object& child) {
        const LayoutSize size = MeasureMember(child, axis);
        if (axis == _direction) {
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
            // Set only after the first member, so spacing falls between members and not before
            // them.
            gap = _spacing;
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
    });
    return {total.min + TotalPadding(axis), total.preferred + TotalPadding(axis), total.flexible};
}

void LineLayout::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    const LayoutSize total = Measure(_direction);
    // The padding goes back in because the totals from `Measure` include it.
    const float available = Room(_direction) + TotalPadding(_direction);
    // With a minimum of 100, a preferred size of 200 and 150 available, this is 0.5, and each
    // member gives up half of the difference between its own two sizes. Spacing and padding do not
    // shrink.
    const float shrinkage = 1 - InverseLerp(total.min, total.preferred, available);
    // A surplus of 80 over weights of 1 and 3 makes 20 per unit, so those members gain 20 and 60.
    const float growth = total.flexible > 0 ? std::max(available - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.preferred, total.min, shrinkage) + growth * total.flexible;
    const float lead = Lead(_direction, available - used);
    const float length = used - TotalPadding(_direction);

    float passed = 0;
    ForEachMember([&](Object& child) {
        const LayoutSize asked = MeasureMember(child, _direction);
        const float size = Lerp(asked.preferred, asked.min, shrinkage) + growth * asked.flexible;
        // Reversed, a first member of 100 in a length of 320 starts at 220, so it ends at the far
        // edge.
        Place(child, _direction, lead + (_reversed ? length - passed - size : passed), size);
        passed += size + _spacing;
    });
}

void LineLayout::ArrangeAcross(Axis axis) {
    const float room = Room(axis);
    ForEachMember([&](Object& child) {
        const LayoutSize asked = MeasureMember(child, axis);
        // The minimum beats the room: in a room of 100, a member with a minimum of 120 gets 120
        // and overhangs as the alignment has it.
        const float size = std::max(asked.min, asked.flexible > 0 ? room : std::min(room, asked.preferred));
        Place(child, axis, Lead(axis, room - size), size);
    });
}
