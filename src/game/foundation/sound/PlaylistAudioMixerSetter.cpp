/*
 * At start, looks up a mixer group by its configured name and makes it the output of the playlist
 * controller and the sound sources on the same object.
 */
#include "game/foundation/sound/PlaylistAudioMixerSetter.h"

#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Schema.h"
#include "game/foundation/sound/AudioMixerRefs.h"

REGISTER_COMPONENT(PlaylistAudioMixerSetter);

void PlaylistAudioMixerSetter::Describe(Schema<PlaylistAudioMixerSetter>& schema) {
    schema.Required("audioMixerName", &PlaylistAudioMixerSetter::_audioMixerName);
}

void PlaylistAudioMixerSetter::OnStart() {
    const Asset<MixerGroup> group = AudioMixerRefs::Instance()->GetAudioMixer(_audioMixerName);
    // An unknown name leaves all outputs as they were.
    if (!group) {
        Log::Error("AudioMixer not found: {}", _audioMixerName);
        return;
    }
    // The playlist is optional; an object with sound sources alone is routed as well.
    if (const Ref<PlaylistController> playlist = GetComponent<PlaylistController>()) {
        playlist->SetOutput(group);
    }
    // An object may carry several sound sources, so all its components are tried.
    for (const auto& component : GetObject().Components()) {
        if (auto* source = dynamic_cast<SoundSource*>(component.get())) {
            source->SetOutput(group);
        }
    }
}
