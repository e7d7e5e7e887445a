/*
 * Exposes the two private events to content under the names it binds to.
 */
#include "engine/input/PointerBindings.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(PointerBindings);

void PointerBindings::Describe(Schema<PointerBindings>& schema) {
    schema.Field("onDown", &PointerBindings::_onDown);
    schema.Field("onUp", &PointerBindings::_onUp);
}
