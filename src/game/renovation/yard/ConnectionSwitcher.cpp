/*
 * Registers the component with the scene system and ties its two cells and crossing direction to
 * scene data by name.
 */
#include "game/renovation/yard/ConnectionSwitcher.h"

#include "engine/scene/Schema.h"
#include "game/renovation/yard/PathNode.h"

REGISTER_COMPONENT(ConnectionSwitcher);

void ConnectionSwitcher::Describe(Schema<ConnectionSwitcher>& schema) {
    schema.Field("nodeInRoom", &ConnectionSwitcher::_nodeInRoom);
    schema.Field("node", &ConnectionSwitcher::_node);
    schema.Field("direction", &ConnectionSwitcher::_direction);
}
