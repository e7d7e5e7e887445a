/*
 * A state with its own exit step and back key, whose scene stays the configured one.
 */
#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The mansion of a recurring event.
class MansionState final : public GameState::AbstractGameState {
public:
    void ExitState(GameState::GameStateManager& manager) override;
    void OnBackPressed() override;

private:
    // Sets the scene to itself for the side effect: SetMainScene also derives the bundle's name
    // from it.
    void ChooseScene() override { SetMainScene(MainScene()); }
};
