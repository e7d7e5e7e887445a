#pragma once

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "game/foundation/loading/TimedLoadingScreenMode.h"

/// Two doors close over the screen, and open on the new state.
class LoadingScreenModeMansion final : public TimedLoadingScreenMode {
public:
    static void Describe(Schema<LoadingScreenModeMansion>& schema);

private:
    void PlayIn() override;
    void PlayOut() override;
    void SwingDoors(std::string_view animation);

    Ref<SkeletonGraphic> _mansionDoorLeft;
    Ref<SkeletonGraphic> _mansionDoorRight;
};
