#pragma once

#include "engine/scene/Component.h"

class LoadingScreen;

/// One look of the `LoadingScreen`. The screen calls the update of its present phase every frame, and the look moves
/// it on to the next with `SetState`.
class LoadingScreenMode : public Component {
public:
    /// Starts the move in.
    virtual void Show() = 0;
    /// Asks for the move out, once the screen is able to.
    virtual void Hide() = 0;
    virtual void SetProgress(float /*progress*/) {}

    virtual void UpdateTransitionIn(LoadingScreen& screen) = 0;
    virtual void UpdateHold(LoadingScreen& screen) = 0;
    virtual void UpdateTransitionOut(LoadingScreen& screen) = 0;
};
