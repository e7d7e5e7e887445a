#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The upgrade screen of the round's restaurant, which shares that restaurant's bundle.
class UpgradesState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override;

private:
    void ChooseScene() override;
};
