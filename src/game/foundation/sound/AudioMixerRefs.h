#pragma once

#include "engine/audio/MixerLayout.h"
#include "game/foundation/Singleton.h"

/// The mixer groups that a scene may route its music through.
class AudioMixerRefs final : public Singleton<AudioMixerRefs> {
public:
    static void Describe(Schema<AudioMixerRefs>& schema);

    /// Null when it has no group of that name.
    Asset<MixerGroup> GetAudioMixer(std::string_view name) const;

private:
    std::vector<Asset<MixerGroup>> _audioMixers;
};
