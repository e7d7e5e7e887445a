/*
 * Supplies the leaves and the meter to the timed base class, which decides when each Play method
 * runs.
 */
#pragma once

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/foundation/loading/TimedLoadingScreenMode.h"

/// Leaves grow over the screen, with a meter while they hold.
class LoadingScreenModeNormal final : public TimedLoadingScreenMode {
public:
    static void Describe(Schema<LoadingScreenModeNormal>& schema);

    // PlayIn calls this too, with 0, so that the last transition's fill does not show again.
    void SetProgress(float progress) override { _loadingMeter->SetFillAmount(progress); }

private:
    void PlayIn() override;
    void PlayHold() override;
    void PlayOut() override;

    Ref<SkeletonGraphic> _leavesAnimation;
    Ref<Object> _loadingMeterRoot;
    Ref<Image> _loadingMeter;
};
