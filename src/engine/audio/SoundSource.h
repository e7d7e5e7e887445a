#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

/// Plays a sound group whenever it is enabled, and stops it when it is disabled: the ambience of a place, say.
class SoundSource final : public Component {
public:
    static void Describe(Schema<SoundSource>& schema);

    /// In place of the mixer group of the sound's bus.
    void SetOutput(Asset<MixerGroup> output);

    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<SoundGroup> _sound;
    float _volume = 1;
    Asset<MixerGroup> _output;
    SoundHandle _playing;
};
