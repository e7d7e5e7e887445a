/*
 * Finds mixer groups by name in a list filled from scene data.
 */
#include "game/foundation/sound/AudioMixerRefs.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(AudioMixerRefs);

void AudioMixerRefs::Describe(Schema<AudioMixerRefs>& schema) {
    schema.Field("audioMixers", &AudioMixerRefs::_audioMixers);
}

Asset<MixerGroup> AudioMixerRefs::GetAudioMixer(std::string_view name) const {
    // The comparison is exact, case included. Should two groups share a name, the first in the
    // list is returned.
    const auto found = std::ranges::find(_audioMixers, name, &MixerGroup::name);
    return found == _audioMixers.end() ? nullptr : *found;
}
