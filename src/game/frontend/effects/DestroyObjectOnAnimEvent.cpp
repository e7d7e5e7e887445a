/*
 * Exposes a handler by name, through which an animation event can destroy the component's object.
 */
#include "game/frontend/effects/DestroyObjectOnAnimEvent.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(DestroyObjectOnAnimEvent);

void DestroyObjectOnAnimEvent::Describe(Schema<DestroyObjectOnAnimEvent>& schema) {
    schema.Handler("DestroyObject", &DestroyObjectOnAnimEvent::DestroyObject);
}
