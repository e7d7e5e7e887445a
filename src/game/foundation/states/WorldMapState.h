#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The world map of the round's house.
class WorldMapState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override {}

private:
    void ChooseScene() override;
};
