/*
 * Replaces, figure by figure, what an object asks for along one axis.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("min", &LayoutElement::_min);
    schema.Field("preferred", &LayoutElement::_preferred);
    schema.Field("flexible", &LayoutElement::_flexible);
    schema.Field("max", &LayoutElement::_max);
    schema.Field("ignored", &LayoutElement::_ignored);
}

LayoutSize LayoutElement::Override(LayoutSize size, Axis axis) const {
    const auto either = [axis](Vec2 given, float otherwise) {
        // 0 counts as given, so it can take away a size that another component asks for.
        return Along(given, axis) >= 0 ? Along(given, axis) : otherwise;
    };
    const float preferred = either(_preferred, size.preferred);
    // Without a cap the preferred size is compared with itself and stays. A cap of 200 turns 300
    // into 200, and does not touch the minimum.
    return {either(_min, size.min), std::min(preferred, either(_max, preferred)), either(_flexible, size.flexible)};
}
