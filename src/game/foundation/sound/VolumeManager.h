#pragma once

#include "engine/audio/MixerLayout.h"
#include "engine/scene/Component.h"

/// Sets the mixer to the player's volumes. A level runs from 0 (silence) to 1 and is linear in decibels.
class VolumeManager final : public Component {
public:
    /// The preferences of one kind of sound: its level as a float, and whether it is on as 0 or 1.
    struct Keys {
        std::string_view volume;
        std::string_view play;
    };

    static constexpr Keys SFXKeys{"SFXVolume", "PlaySFX"};
    static constexpr Keys MusicKeys{"MusicVolume", "PlayMusic"};

    static void Describe(Schema<VolumeManager>& schema);
    static Ref<VolumeManager> Instance() { return _instance; }

    /// Applies the stored preferences. On the first run it stores full volume.
    void SetPrefsVolume();

    void SetSFXVolume(float level);
    void SetMusicVolume(float level);
    /// Unmuting goes to the slider of the options menu, or to the stored volume while that is closed.
    void MuteSFX(bool mute);
    void MuteMusic(bool mute);

    void OnEnable() override { _instance = this; }
    void OnStart() override { SetPrefsVolume(); }
    void OnDisable() override { _instance = nullptr; }

private:
    static inline Ref<VolumeManager> _instance;

    Asset<MixerGroup> _sfxGroup;
    Asset<MixerGroup> _musicGroup;
};
