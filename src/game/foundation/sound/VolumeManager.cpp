/*
 * Turns volume levels into the parameters of two mixer groups. The stored preferences are applied
 * at start, while muting sets level 0 and leaves the preferences alone, so that unmuting can fetch
 * a level again. The shared instance is set only between OnEnable and OnDisable.
 */
#include "game/foundation/sound/VolumeManager.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "game/frontend/options/OptionsMenu.h"

REGISTER_COMPONENT(VolumeManager);

namespace {

constexpr float FullVolume = 1;

float StoredLevel(const VolumeManager::Keys& keys) {
    // Only the volume key decides whether this is a first run; both preferences are then written
    // together.
    if (!Preferences::HasKey(keys.volume)) {
        Preferences::SetFloat(keys.volume, FullVolume);
        Preferences::SetInt(keys.play, 1);
    }
    // A sound that is switched off counts as level 0, but its stored volume stays for when it is
    // switched on again.
    return Preferences::GetInt(keys.play) != 0 ? Preferences::GetFloat(keys.volume) : 0;
}

float UnmutedLevel(const VolumeManager::Keys& keys, float (OptionsMenu::*slider)() const) {
    const Ref<OptionsMenu> menu = OptionsMenu::Instance();
    return menu ? std::invoke(slider, *menu) : Preferences::GetFloat(keys.volume, FullVolume);
}

void SetLevel(const MixerGroup& group, float level) {
    // Level 1 gives 0 dB and level 0 gives Mixer::Silence. Level 0.5 gives half of Mixer::Silence
    // in decibels, which is not half the loudness.
    Mixer::SetParameter(group.parameter, Lerp(Mixer::Silence, 0.0f, level));
}

} // namespace

void VolumeManager::Describe(Schema<VolumeManager>& schema) {
    schema.Required("sfxGroup", &VolumeManager::_sfxGroup);
    schema.Required("musicGroup", &VolumeManager::_musicGroup);
}

void VolumeManager::SetPrefsVolume() {
    SetSFXVolume(StoredLevel(SFXKeys));
    SetMusicVolume(StoredLevel(MusicKeys));
}

void VolumeManager::SetSFXVolume(float level) {
    SetLevel(*_sfxGroup, level);
}

void VolumeManager::SetMusicVolume(float level) {
    SetLevel(*_musicGroup, level);
}

void VolumeManager::MuteSFX(bool mute) {
    SetSFXVolume(mute ? 0 : UnmutedLevel(SFXKeys, &OptionsMenu::SFXVolume));
}

void VolumeManager::MuteMusic(bool mute) {
    SetMusicVolume(mute ? 0 : UnmutedLevel(MusicKeys, &OptionsMenu::MusicVolume));
}
