#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The upgrade screen of the round's restaurant, which shares that restaurant's bundle.
class UpgradesState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override;
    /// Back to the map, or to the sanctuary while the game has no map.
    static void Leave();

private:
    void ChooseScene() override;
};
