/*
 * Reads a cell's settings from scene data, settles which grid it belongs to, and tests lists of
 * cells for membership. Row and column are the only fields declared as required.
 */
#include "game/renovation/yard/PathNode.h"

#include "engine/scene/Schema.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/PredefinedPath.h"

REGISTER_COMPONENT(PathNode);

void PathNode::Describe(Schema<PathNode>& schema) {
    schema.Field("grid", &PathNode::_grid);
    schema.Field("blocked", &PathNode::_blocked);
    schema.Field("grass", &PathNode::_grass);
    schema.Field("road", &PathNode::_road);
    schema.Field("socialZone", &PathNode::_socialZone);
    schema.Required("row", &PathNode::_row);
    schema.Required("column", &PathNode::_column);
    schema.Field("depth", &PathNode::_depth);
    schema.Field("predefinedPaths", &PathNode::_predefinedPaths);
    schema.Field("isConnector", &PathNode::_isConnector);
    schema.Field("gridConnection", &PathNode::_gridConnection);
    schema.Field("connectionDirection", &PathNode::_connectionDirection);
    schema.Field("trigger", &PathNode::_trigger);
}

void PathNode::OnCreate() {
    // A grid named in the scene wins; the parents are searched only when the reference is empty.
    if (!_grid) {
        _grid = GetObject().GetComponentInParents<AStar>();
    }
}

bool PathNodeList::Contains(const PathNode& node) const {
    // Compares identity, so a different cell with the same row and column does not match; an empty
    // list gives false.
    return std::ranges::any_of(_nodes, [&node](const Ref<PathNode>& each) { return each.Get() == &node; });
}
