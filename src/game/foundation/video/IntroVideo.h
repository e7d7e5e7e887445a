#pragma once

#include "game/foundation/video/SkippableVideoPlayer.h"

/// The story of the valley, which a new player sees before the first level. Afterwards the level begins that the title
/// screen has chosen.
class IntroVideo final : public SkippableVideoPlayer {
public:
    static void Describe(Schema<IntroVideo>& schema);

protected:
    void OnSkipVideo() override;
    void OnExitVideoPlayer() override;
};
