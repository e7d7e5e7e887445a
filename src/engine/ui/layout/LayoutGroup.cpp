/*
 * Holds what the layout groups share: which children take part, how much room the padding leaves,
 * and how a distance from the left or top becomes an anchored position.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/layout/LayoutElement.h"

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::_padding);
    schema.Field("alignment", &LayoutGroup::_alignment);
}

bool LayoutGroup::IsMember(const Object& child) {
    const auto* element = FindEnabled<LayoutElement>(child);
    // The ignored mark counts only while its element is enabled.
    return child.IsActive() && !(element && element->IsIgnored());
}

float LayoutGroup::Room(Axis axis) const {
    return Along(GetObject().Size(), axis) - TotalPadding(axis);
}

float LayoutGroup::Lead(Axis axis, float spare) const {
    const Vec2 fraction = FractionOf(_alignment);
    // The vertical fraction runs upward but distances run down from the top, hence the flip. When
    // children overflow, `spare` is negative: centred, -20 gives -10, so they overhang equally at
    // both ends.
    return spare * (axis == Axis::Horizontal ? fraction.x : 1 - fraction.y);
}

void LayoutGroup::Place(Object& child, Axis axis, float start, float size) const {
    constexpr Vec2 TopLeft(0, 1);
    // The other axis keeps its size, even if it came from stretched anchors.
    Vec2 sizes = child.Size();
    Along(sizes, axis) = size;
    // With both anchors on one point the size delta is the size itself. Moving the anchors can
    // change a stretched child's size, so it had to be read before this.
    child.SetAnchors({TopLeft, TopLeft});
    child.SetSizeDelta(sizes);

    Vec2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        // The anchored position is that of the pivot. With a padding of 10, a start of 0 and a
        // width of 100, a pivot in the middle lands at 60.
        position.x = _padding.left + start + size * child.Pivot().x;
    } else {
        position.y = -(_padding.top + start + size * (1 - child.Pivot().y));
    }
    child.SetAnchoredPosition(position);
}
