#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The video that introduces a new habitat.
class HabitatIntroCutsceneState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override {}

    /// Kept by the video's player.
    bool IsVideoPlaying = false;
};
