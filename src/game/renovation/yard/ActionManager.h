#pragma once

#include "engine/input/Collider.h"
#include "game/renovation/yard/CharacterActions.h"

#include <vector>

class CharacterActionTrigger;
class CharacterStateController;

/// The actions of the props around a yard character: a prop tagged "Action" whose collider meets the character's
/// offers its cell's action, when the character does or shrugs at it, and a drop-only one only while it is held.
class ActionManager final : public CharacterActions, public TriggerHandler {
public:
    static constexpr std::string_view ActionTag = "Action";

    static void Describe(Schema<ActionManager>& schema);

    /// Lists the cell's action, once.
    void Add(PathNode& cell);
    void ClearAction(const PathNode& cell) override;
    void ClearAllActions() { _actions.clear(); }
    int Count() const { return static_cast<int>(_actions.size()); }
    /// The listed cell on this grid nearest to the character; the first of equals wins.
    Ref<PathNode> GetNearestAction(const AStar& grid) const;

    Ref<PathNode> NearestActionCell(const AStar& grid) const override { return GetNearestAction(grid); }
    bool PerformNearestAction(CharacterPathController& character, const AStar& grid) override;

    void OnStart() override { _actions.clear(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<CharacterStateController> _stateController;
    /// The prop cells whose actions are near.
    std::vector<Ref<PathNode>> _actions;
};
