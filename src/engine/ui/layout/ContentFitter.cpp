/*
 * Resizes its object, one axis at a time, to the minimum or preferred size that `Layout::Measure`
 * reports.
 */
#include "engine/ui/layout/ContentFitter.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ContentFitter);

void ContentFitter::Describe(Schema<ContentFitter>& schema) {
    schema.Field("horizontal", &ContentFitter::_horizontal);
    schema.Field("vertical", &ContentFitter::_vertical);
}

float ContentFitter::FittedSize(Axis axis) const {
    const Fit fit = axis == Axis::Horizontal ? _horizontal : _vertical;
    // The present size is the answer here, so `Arrange` finds no difference and leaves the object
    // alone.
    if (fit == Fit::None) {
        return Along(GetObject().Size(), axis);
    }
    const LayoutSize asked = Layout::Measure(GetObject(), axis);
    return fit == Fit::Min ? asked.min : asked.preferred;
}

void ContentFitter::Arrange(Axis axis) {
    // Both dimensions are read because `SetSize` takes both and only one may change.
    Vec2 size = GetObject().Size();
    if (const float fitted = FittedSize(axis); fitted != Along(size, axis)) {
        Along(size, axis) = fitted;
        GetObject().SetSize(size);
    }
}
