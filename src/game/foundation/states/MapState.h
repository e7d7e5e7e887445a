#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The level-select map.
class MapState final : public GameState::AbstractGameState {
public:
    void ExitState(GameState::GameStateManager& manager) override;
};
