#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The video of a newborn pet.
class VideoPlayerBabyState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override {}

private:
    void ChooseScene() override { SetMainScene(MainScene()); }
};
