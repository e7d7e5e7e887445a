/*
 * Turns a click into a sound and then the event, or into nothing while TakesInput is false.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("onClick", &Button::Clicked);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (TakesInput()) {
        PlaySound();
        Clicked.Raise();
    }
}
