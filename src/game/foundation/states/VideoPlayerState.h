#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// A scene that plays a video.
class VideoPlayerState final : public GameState::AbstractGameState {
public:
    void OnBackPressed() override {}

private:
    void ChooseScene() override { SetMainScene(MainScene()); }
};
