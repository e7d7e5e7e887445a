#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The video that a new player sees first.
class VideoPlayerIntroState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override {}

private:
    void ChooseScene() override { SetMainScene(MainScene()); }
};
