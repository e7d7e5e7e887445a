#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLayout.h"

/// A sound as the game names it: one or more variations, of which each play picks one. "ButtonPress" is declared in
/// "sounds/groups/ButtonPress.xml". A component names one in a field of type `Asset<SoundGroup>`.
struct SoundGroup {
    static Asset<SoundGroup> Load(std::string_view name);
    static bool Exists(std::string_view name);
    static std::vector<std::string> AllNames();

    std::string name;
    Asset<SoundBus> bus;
    std::vector<Asset<AudioClip>> variations;
    bool loops = false;
    /// How many may play at once; one more takes the place of the oldest.
    int voices = 8;
};
