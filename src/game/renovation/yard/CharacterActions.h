#pragma once

#include "engine/scene/Component.h"

class AStar;
class CharacterPathController;
class PathNode;

/// What a walking yard character asks of the actions of the props around it. The component that keeps a
/// character's actions derives from this one; a character without one only walks.
class CharacterActions : public Component {
public:
    /// The cell of the prop of the nearest action on this grid that the character may do; none without one.
    virtual Ref<PathNode> NearestActionCell(const AStar& grid) const = 0;
    /// Starts the nearest action on this grid; true when an action is now under way. The character's walk pauses
    /// (`SetDoingAction`, `SetMoving`) until the action gives it back.
    virtual bool PerformNearestAction(CharacterPathController& character, const AStar& grid) = 0;
    /// The action at this cell has been done or dropped.
    virtual void ClearAction(const PathNode& /*cell*/) {}
};
