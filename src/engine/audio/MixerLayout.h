#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <string>
#include <vector>

class XmlNode;

/// A stage of the mixer. Its level is the sum, in decibels, of its parameter, of what the snapshot gives it and of
/// the level of the group around it.
struct MixerGroup {
    static Asset<MixerGroup> Load(std::string_view name);

    std::string name{};
    /// Empty when the group has none.
    std::string parameter;
    Asset<MixerGroup> parent;
};

/// Sounds that are paused and stopped together.
struct SoundBus {
    static Asset<SoundBus> Load(std::string_view name);

    std::string name{};
    Asset<MixerGroup> output;
};

/// A mix to move to: decibels by the name of the group, and 0 for the groups that it leaves out.
struct MixerSnapshot {
    static Asset<MixerSnapshot> Load(std::string_view name);

    std::string name{};
    std::map<std::string, float> levels;
};

/// Tunes that play in order, over and over.
struct Playlist {
    static Asset<Playlist> Load(std::string_view name);

    std::string name{};
    /// The paths of their clips.
    std::vector<std::string> tunes;
    Asset<MixerGroup> output;
};

/// Something that happens in the game, and the sound group that answers it.
struct SoundEvent {
    static Asset<SoundEvent> Load(std::string_view name);

    std::string name{};
    std::string sound;
};

/// All that "sounds/Mixer.xml" declares. Each of the records above is an asset of its own, so a component can name
/// one in a field.
struct MixerLayout {
    template <class T>
    using ByName = std::map<std::string, Asset<T>, std::less<>>;

    static Asset<MixerLayout> Current();
    static Asset<MixerLayout> Load(std::string_view path);

    ByName<MixerGroup> groups;
    ByName<SoundBus> buses;
    ByName<MixerSnapshot> snapshots;
    ByName<Playlist> playlists;
    ByName<SoundEvent> events;
};
