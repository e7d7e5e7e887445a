/*
 * Registers the component and lets scene data name the collider that marks the area.
 */
#include "game/renovation/yard/ConversationZone.h"

#include "engine/input/Collider.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ConversationZone);

void ConversationZone::Describe(Schema<ConversationZone>& schema) {
    schema.Field("collider", &ConversationZone::_collider);
}
