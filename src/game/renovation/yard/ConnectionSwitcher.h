#pragma once

#include "engine/scene/Component.h"
#include "game/renovation/yard/YardTypes.h"

class PathNode;

/// Marks, for the editor, where a way between a room and the yard crosses: the cell inside, the cell outside and the
/// way across. Nothing reads it at run time.
class ConnectionSwitcher final : public Component {
public:
    static void Describe(Schema<ConnectionSwitcher>& schema);

private:
    Ref<PathNode> _nodeInRoom;
    Ref<PathNode> _node;
    CharacterDirection _direction = CharacterDirection::Left;
};
