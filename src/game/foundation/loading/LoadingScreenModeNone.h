#pragma once

#include "game/foundation/loading/LoadingScreenMode.h"

/// No transition: each phase lasts one frame, whether or not the new state has loaded.
class LoadingScreenModeNone final : public LoadingScreenMode {
public:
    void Show() override {}
    void Hide() override {}

    void UpdateTransitionIn(LoadingScreen& screen) override;
    void UpdateHold(LoadingScreen& screen) override;
    void UpdateTransitionOut(LoadingScreen& screen) override;
};
