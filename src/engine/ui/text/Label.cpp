/*
 * Lets a text block be drawn and laid out as a component; its preferred height depends on the
 * box's current width, so widths must be settled first.
 */
#include "engine/ui/text/Label.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(Label);

void Label::Describe(Schema<Label>& schema) {
    schema.Inherit<TextBlock>();
    schema.Inherit<Graphic>();
}

LayoutSize Label::Measure(Axis axis) const {
    return {.preferred = axis == Axis::Horizontal ? PreferredSize().x : PreferredHeight(Box().Width())};
}

void Label::Draw(DrawList& list, const Affine& toWorld, Color color) const {
    list.SetTransform(toWorld);
    DrawText(list, color);
}
