/*
 * Keeps a list of nearby cells whose actions the character could perform, filled and emptied as
 * prop colliders enter and leave its trigger. PerformNearestAction picks the closest listed cell
 * on the given grid and has the character start its action. The list holds references that can go
 * null, so reading it skips them and clearing removes them.
 */
#include "game/renovation/yard/ActionManager.h"

#include "engine/scene/Schema.h"
#include "game/renovation/props/Prop.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/CharacterStateController.h"

#include <algorithm>

REGISTER_COMPONENT(ActionManager);

void ActionManager::Describe(Schema<ActionManager>& schema) {
    schema.Required("stateController", &ActionManager::_stateController);
}

void ActionManager::Add(PathNode& cell) {
    // A prop may enter again while its cell is still listed; without this test the cell would
    // count twice.
    if (std::ranges::none_of(_actions, [&cell](const Ref<PathNode>& each) { return each.Get() == &cell; })) {
        _actions.emplace_back(&cell);
    }
}

void ActionManager::ClearAction(const PathNode& cell) {
    // Sweeps out references that have gone null along with the given cell.
    std::erase_if(_actions, [&cell](const Ref<PathNode>& each) { return !each || each.Get() == &cell; });
}

Ref<PathNode> ActionManager::GetNearestAction(const AStar& grid) const {
    const Vec2 at = GetObject().Position();
    Ref<PathNode> nearest;
    float best = 0;
    for (const Ref<PathNode>& cell : _actions) {
        // Cells of other grids stay listed but aren't offered, however near they are.
        if (!cell || cell->Grid().Get() != &grid) {
            continue;
        }
        const Vec2 offset = cell->Position2D() - at;
        const float distance = glm::dot(offset, offset);
        // The first candidate is taken without comparing, so the initial 0 in best doesn't matter.
        // Squared distances are enough for the order.
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    return nearest;
}

bool ActionManager::PerformNearestAction(CharacterPathController& character, const AStar& grid) {
    const Ref<PathNode> cell = GetNearestAction(grid);
    if (!cell) {
        return false;
    }
    character.StartAction(*cell);
    // Finding a cell isn't success by itself: the answer is whether the character is doing an
    // action after the start.
    return character.DoingAction();
}

void ActionManager::OnTriggerEnter(Collider& other) {
    Object& object = other.GetObject();
    const Ref<Prop> prop = object.Tag() == ActionTag ? object.GetComponent<Prop>() : nullptr;
    if (!prop || !prop->MyNode || !_stateController) {
        return;
    }
    const CharacterActionTrigger& trigger = prop->MyNode->Trigger();
    const CharacterAction action = trigger.Action();
    const bool held = _stateController->Grabbed();
    // Decided at the moment of entry: a drop-only action met with nothing held isn't listed, and
    // grabbing something later doesn't add it until the trigger is entered again.
    if (action != CharacterAction::None &&
        (_stateController->WillDo(action) || _stateController->ShouldIgnore(action)) && (!trigger.DropOnly() || held)) {
        Add(*prop->MyNode);
    }
}

void ActionManager::OnTriggerExit(Collider& other) {
    Object& object = other.GetObject();
    // Leaving asks nothing about the character's state, so a cell goes even if that state has
    // changed since it was listed.
    if (const Ref<Prop> prop = object.Tag() == ActionTag ? object.GetComponent<Prop>() : nullptr;
        prop && prop->MyNode) {
        ClearAction(*prop->MyNode);
    }
}
