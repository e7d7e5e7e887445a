#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The view of the round's house.
class HomeScreenState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override;

private:
    void ChooseScene() override;
};
