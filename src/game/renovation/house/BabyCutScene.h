#pragma once

#include "engine/scene/Component.h"

class VideoPlayer;

/// The video of a newborn pet, which cannot be skipped; at its end the house view opens.
class BabyCutScene final : public Component {
public:
    static void Describe(Schema<BabyCutScene>& schema);

    /// Before the video, and after it.
    static constexpr float LeadIn = 1;
    static constexpr float Pause = 2;

    void OnStart() override;

private:
    Routine CoPlay();

    Ref<VideoPlayer> _video;
};
