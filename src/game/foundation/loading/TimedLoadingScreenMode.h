#pragma once

#include "game/foundation/loading/LoadingScreenMode.h"

/// A look whose moves in and out take as long as their animations, and which holds until it is asked to hide.
class TimedLoadingScreenMode : public LoadingScreenMode {
public:
    void Show() final;
    void Hide() final { _hideRequested = true; }

    void UpdateTransitionIn(LoadingScreen& screen) final;
    void UpdateHold(LoadingScreen& screen) final;
    void UpdateTransitionOut(LoadingScreen& screen) final;

protected:
    /// Also sets the two durations.
    virtual void PlayIn() = 0;
    virtual void PlayHold() {}
    virtual void PlayOut() = 0;

    float _inSeconds = 0;
    float _outSeconds = 0;

private:
    bool _hideRequested = false;
};
