#pragma once

#include "engine/scene/Component.h"

/// Routes the playlist and the sound sources of its object through one of the groups of `AudioMixerRefs`.
class PlaylistAudioMixerSetter final : public Component {
public:
    static void Describe(Schema<PlaylistAudioMixerSetter>& schema);

    void OnStart() override;

private:
    std::string _audioMixerName;
};
