#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// One level, in the restaurant that the round context names.
class RestaurantState final : public GameState::AbstractGameState {
public:
    /// That restaurant's scene, in the art variant that the player has been given.
    static std::string SceneOfRound();

    /// Opens the pause menu, and over it the question whether to quit the level.
    void OnBackPressed() override;

private:
    void ChooseScene() override { SetMainScene(SceneOfRound()); }
};
