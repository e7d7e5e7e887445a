#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// Where the house screens' back keys lead: the sanctuary that holds the round's house. The asset's own scene serves
/// when no sanctuary holds it.
class MapState final : public GameState::AbstractGameState {
public:
    void ExitState(GameState::GameStateManager& manager) override;

private:
    void ChooseScene() override;
};
