/*
 * Declares the group's settings and multiplies its alpha into the tint passed down.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha);
    schema.Field("interactable", &CanvasGroup::_interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::Modify(Appearance& appearance) const {
    // A declared field can be written without SetAlpha, so 1.5 is cut to 1 here.
    appearance.tint.a *= Clamp01(_alpha);
}
