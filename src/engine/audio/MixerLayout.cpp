/*
 * Reads the mixer's XML into maps of shared records, from which the records' own Load functions
 * answer by name. The tree is walked once, depth first, and each group is handed down to its
 * children as their parent or output. Errors are gathered element by element and thrown together
 * at the end, so a layout with errors is never returned.
 */
#include "engine/audio/MixerLayout.h"

#include "engine/assets/ContentFaults.h"
#include "engine/assets/Files.h"
#include "engine/assets/Xml.h"
#include "engine/audio/SoundGroup.h"

namespace {

constexpr std::string_view LayoutPath = "sounds/Mixer.xml";

template <class T>
Asset<T> Named(const MixerLayout::ByName<T>& declared, std::string_view kind, std::string_view name) {
    const auto found = declared.find(name);
    if (found == declared.end()) {
        throw ContentError(fmt::format("{} has no {} \"{}\"", LayoutPath, kind, name));
    }
    return found->second;
}

template <class T>
Asset<T> Declare(MixerLayout::ByName<T>& declared, const XmlNode& node, T record) {
    record.name = node.Get("name");
    // An existing entry is left as it is, so the first record of a name stands and the second is
    // reported. Each kind has its own map, so a bus and a group may share a name.
    const auto [entry, isNew] = declared.emplace(record.name, std::make_shared<T>(record));
    if (!isNew) {
        node.Fail(fmt::format("there is another <{}> named \"{}\"", node.Name(), record.name));
    }
    return entry->second;
}

// The attributes are themselves group names, so they are checked against the groups read so far
// instead of a fixed list. A snapshot must therefore come after the groups it names, or inside
// them.
void ReadSnapshot(MixerLayout& layout, const XmlNode& node) {
    MixerSnapshot snapshot;
    for (const auto& [group, level] : node.Attributes()) {
        if (group == "name") {
            continue;
        }
        if (!layout.groups.contains(group)) {
            node.Fail(fmt::format("unknown mixer group \"{}\"", group));
        }
        snapshot.levels[group] = node.Get<float>(group);
    }
    Declare(layout.snapshots, node, std::move(snapshot));
}

void ReadPlaylist(MixerLayout& layout, const XmlNode& node, const Asset<MixerGroup>& output) {
    node.AllowOnly({"name", "tunes"});
    Playlist playlist;
    playlist.output = output;
    const std::string tunes = node.Get("tunes");
    for (const std::string_view tune : SplitWords(tunes)) {
        if (!Files::Exists(playlist.tunes.emplace_back(fmt::format("sounds/music/{}.ogg", tune)))) {
            node.Fail(fmt::format("unknown tune \"{}\"", tune));
        }
    }
    // Music takes its tune index modulo the number of tunes, so an empty list would mean a
    // division by zero there.
    if (playlist.tunes.empty()) {
        node.Fail("a playlist needs a tune");
    }
    Declare(layout.playlists, node, std::move(playlist));
}

void ReadEvent(MixerLayout& layout, const XmlNode& node) {
    node.AllowOnly({"name", "sound"});
    const std::string sound = node.Get("sound");
    // Only existence is tested. Loading the sound group would look up its bus in the current
    // layout, which is the one still being read.
    if (!SoundGroup::Exists(sound)) {
        node.Fail(fmt::format("unknown sound group \"{}\"", sound));
    }
    Declare(layout.events, node, {.sound = sound});
}

/// An element that is wrong is noted in `faults`, and the rest are read as if it were not there.
void ReadChildren(MixerLayout& layout, const XmlNode& parent, const Asset<MixerGroup>& group, ContentFaults& faults) {
    for (const XmlNode& node : parent.Children()) {
        faults.Attempt([&] {
            if (node.Name() == "Group") {
                node.AllowOnly({"name", "parameter"});
                const MixerGroup inner{.parameter = node.Get<std::string>("parameter", ""), .parent = group};
                // Declared before its children are read, so that they can point to it and
                // snapshots among them can name it. If declaring it fails, its children are not
                // read.
                ReadChildren(layout, node, Declare(layout.groups, node, inner), faults);
            } else if (node.Name() == "Bus") {
                node.AllowOnly({"name"});
                Declare(layout.buses, node, {.output = group});
            } else if (node.Name() == "Playlist") {
                ReadPlaylist(layout, node, group);
            } else if (node.Name() == "Snapshot") {
                ReadSnapshot(layout, node);
            } else if (node.Name() == "Event") {
                ReadEvent(layout, node);
            } else {
                node.Fail(fmt::format("unknown element <{}>", node.Name()));
            }
        });
    }
}

} // namespace

Asset<MixerLayout> MixerLayout::Current() {
    return Assets::Load<MixerLayout>(LayoutPath);
}

Asset<MixerLayout> MixerLayout::Load(std::string_view path) {
    auto layout = std::make_shared<MixerLayout>();
    ContentFaults faults;
    // At the top there is no group: groups get no parent, and buses and playlists no output, which
    // Mixer::Gain treats as a factor of 1.
    ReadChildren(*layout, XmlNode::Read(path), nullptr, faults);
    faults.ThrowIfAny();
    return layout;
}

Asset<MixerGroup> MixerGroup::Load(std::string_view name) {
    return Named(MixerLayout::Current()->groups, "group", name);
}

Asset<SoundBus> SoundBus::Load(std::string_view name) {
    return Named(MixerLayout::Current()->buses, "bus", name);
}

Asset<MixerSnapshot> MixerSnapshot::Load(std::string_view name) {
    return Named(MixerLayout::Current()->snapshots, "snapshot", name);
}

Asset<Playlist> Playlist::Load(std::string_view name) {
    return Named(MixerLayout::Current()->playlists, "playlist", name);
}

Asset<SoundEvent> SoundEvent::Load(std::string_view name) {
    return Named(MixerLayout::Current()->events, "event", name);
}
