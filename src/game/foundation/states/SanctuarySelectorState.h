/*
 * Defines a state that opens one fixed scene, whatever the round context holds.
 */
#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The choice between sanctuaries.
class SanctuarySelectorState final : public GameState::AbstractGameState {
private:
    void ChooseScene() override { SetMainScene("SanctuarySelector"); }
};
