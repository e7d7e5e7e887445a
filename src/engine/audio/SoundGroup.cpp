/*
 * Builds a sound group from its XML file, with its bus taken from the mixer layout. The clips are
 * not listed there; their paths follow from the group's name and a running index.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/assets/Files.h"
#include "engine/assets/Xml.h"

namespace {

constexpr std::string_view Folder = "sounds/groups";

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}.xml", Folder, name);
}

Asset<SoundBus> BusOf(const XmlNode& sound) {
    const std::string name = sound.Get("bus");
    // Checked here so that the error is reported against this element.
    if (!MixerLayout::Current()->buses.contains(name)) {
        sound.Fail(fmt::format("unknown bus \"{}\"", name));
    }
    return Assets::Load<SoundBus>(name);
}

} // namespace

// The rest of the file is the recipe, which the content builder has checked and turned into the clips.
Asset<SoundGroup> SoundGroup::Load(std::string_view name) {
    if (!Exists(name)) {
        throw ContentError(fmt::format("unknown sound group \"{}\"", name));
    }
    const XmlNode sound = XmlNode::Read(PathOf(name));
    auto group = std::make_shared<SoundGroup>();
    group->name = name;
    group->bus = BusOf(sound);
    group->loops = sound.Has("loop");
    group->voices = sound.Get("voices", group->voices);
    // Only the number of words matters: three words in a group named Rain load Rain.0.ogg to
    // Rain.2.ogg. Without the attribute, the default is one word and so one clip.
    const std::size_t variations = SplitWords(sound.Get<std::string>("variations", "0")).size();
    if (group->voices < 1 || variations < 1) {
        sound.Fail("a sound needs a voice and a variation");
    }
    for (std::size_t i = 0; i < variations; ++i) {
        group->variations.push_back(AudioClip::Load(fmt::format("{}/{}.{}.ogg", Folder, name, i)));
    }
    return group;
}

bool SoundGroup::Exists(std::string_view name) {
    return Files::Exists(PathOf(name));
}

std::vector<std::string> SoundGroup::AllNames() {
    return Files::ListNames(Folder, ".xml");
}
