/*
 * Ties one play of a sound to the component being enabled, through the handle from Audio::Play.
 */
#include "engine/audio/SoundSource.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SoundSource);

void SoundSource::Describe(Schema<SoundSource>& schema) {
    schema.Required("sound", &SoundSource::_sound);
    schema.Field("volume", &SoundSource::_volume);
}

void SoundSource::SetOutput(Asset<MixerGroup> output) {
    _output = std::move(output);
    // Reaches the present play; the stored output serves later ones.
    _playing.SetOutput(_output);
}

void SoundSource::OnEnable() {
    _playing = Audio::Play(_sound, {.volume = _volume, .output = _output});
}

void SoundSource::OnDisable() {
    _playing.Stop();
}
