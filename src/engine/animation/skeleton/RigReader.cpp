/*
 * Turns a rig's XML, and that of the rigs beneath it, into one finished `Rig`. The base is read
 * first, so a file adds to or replaces what its base left in the shared `_rig`, `_slots` and
 * `_skins`. Skins stay drafts until the last file is read, because later elements can still add
 * bones and attachments that a skin must cover. Faults gather in `_faults` along the way and are
 * thrown together at the end.
 */
#include "engine/animation/skeleton/RigReader.h"

#include "engine/animation/skeleton/KeyList.h"
#include "engine/assets/Files.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <set>

namespace {

/// Only rigs that are based on each other in a circle get this deep.
constexpr int MaxBaseDepth = 8;
// Written in `show` for an empty slot. `NameAttachment` turns it into `SlotPose::Nothing`, so no
// attachment can have this name.
constexpr std::string_view NoAttachment = "-";

std::string PathOf(std::string_view rig) {
    return fmt::format("rigs/{}.xml", rig);
}

[[noreturn]] void FailUnexpected(const XmlNode& node) {
    node.Fail(fmt::format("<{}> does not belong here", node.Name()));
}

/// What the attribute names, looked up with one of the rig's `Find` methods.
template <class Find>
auto Require(const XmlNode& node, std::string_view attribute, std::string_view kind, const Rig& rig, Find find) {
    const std::string name = node.Get(attribute);
    const auto found = (rig.*find)(name);
    if (!found) {
        node.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    }
    // `auto` returns by value: an index for a bone or slot, but a full copy for an animation,
    // which `ReadAnimation` can then change without touching the one in the rig.
    return *found;
}

/// Puts the element's art folders before those that are there, so that they are searched first.
void PrependArtFolders(const XmlNode& node, std::vector<std::string>& folders) {
    const std::string art = node.Get("art", std::string());
    const std::vector<std::string_view> words = SplitWords(art);
    const std::vector<std::string> added(words.begin(), words.end());
    // Keeps the written order. With `c` already there, an art of "a b" gives a, b, c.
    folders.insert(folders.begin(), added.begin(), added.end());
}

// An attribute that is missing keeps the fallback's value, so a skin can change a bone's position
// and leave its rotation and scale alone.
BonePose ReadPose(const XmlNode& node, const BonePose& fallback) {
    return {node.Get("position", fallback.position), node.Get("rotation", fallback.rotation),
            node.Get("scale", fallback.scale)};
}

/// Replaces the timeline when the element has the attribute.
template <class T, class ToValue = T (*)(std::string_view)>
void ReadTimeline(const XmlNode& node, std::string_view attribute, Timeline<T>& timeline, ToValue toValue = &Parse<T>) {
    // Without the attribute the timeline stays as it is, which is how an animation made with
    // `from` keeps the keys it doesn't mention. A `repeat` or `lag` on its own therefore changes
    // nothing.
    const std::string* text = node.Find(attribute);
    if (!text) {
        return;
    }
    // Starts from an empty timeline, so inherited keys are dropped and not mixed with the new
    // ones.
    timeline = {.repeat = node.Get("repeat", 1), .lag = node.Get("lag", KeyTime()).fraction};
    if (timeline.repeat < 1) {
        node.Fail("repeat must be 1 or more");
    }
    try {
        // Integers here are attachment indices, and a value between two indices would mean
        // nothing; numbers and colours can be blended.
        const auto kind = std::is_integral_v<T> ? KeyList::Kind::Stepped : KeyList::Kind::Blended;
        for (const KeyList::Key& key : KeyList::Read(*text, kind)) {
            timeline.keys.push_back({key.time, toValue(key.value), key.ease});
        }
    } catch (const std::invalid_argument& error) {
        node.Fail(fmt::format("{}: {}", attribute, error.what()));
    }
}

void ReadEvent(const XmlNode& node, RigAnimation& animation) {
    node.AllowOnly({"name", "at"});
    const float time = node.Get<KeyTime>("at").fraction;
    // Inserting behind events of the same time keeps the list sorted and equal times in reading
    // order: a new 0.5 among 0.2, 0.5 and 0.8 goes in third place. Events copied through `from`
    // are already there, so they come first among equals.
    const auto later = std::ranges::upper_bound(animation.events, time, {}, &RigAnimation::EventKey::time);
    animation.events.insert(later, {node.Get("name"), time});
}

// The element's name is part of the key, so a bone and a slot may share a name. This looks at one
// file's top level, because a skin or animation may replace its base's namesake; `ReadBone` and
// `ReadSlot` check their names against the whole rig.
void RejectDuplicateNames(const XmlNode& root) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const XmlNode& node : root.Children()) {
        if (node.Has("name") && !seen.emplace(node.Name(), node.Get("name")).second) {
            node.Fail(fmt::format("there is already a <{}> \"{}\"", node.Name(), node.Get("name")));
        }
    }
}

} // namespace

Rig RigReader::Read(std::string_view name) {
    RigReader reader;
    reader._rig.name = name;
    reader._faults.Attempt([&] {
        reader.ReadFile(name, 0);
        // Must follow the reading of all files: a skin's sprite lists run parallel to the slots'
        // attachments, and an animation can still add to those.
        for (const std::string& skin : reader._offeredSkins) {
            reader._rig.skins.push_back(reader.FinishSkin(skin));
        }
        reader.CheckOptionalAttachments();
    });
    reader._faults.ThrowIfAny();
    // `_rig` is a member, so without the move the whole rig would be copied.
    return std::move(reader._rig);
}

void RigReader::ReadFile(std::string_view name, int depth) {
    const XmlNode root = XmlNode::Read(PathOf(name));
    if (root.Name() != "Rig") {
        FailUnexpected(root);
    }
    root.AllowOnly({"base", "art"});
    RejectDuplicateNames(root);
    // The base comes before this file's art folders. In the other order the base's folders would
    // be put in front and win over the ones that should replace them.
    ReadBase(root, depth);
    PrependArtFolders(root, _sharedArtFolders);
    // Only the list of offered names is cleared. The base's drafts stay in `_skins`, so a skin
    // here can still build on them with `from`.
    if (root.Child("Skin")) {
        _offeredSkins.clear();
    }

    // Each element that is wrong is reported, and the rest are read as if it were not there.
    for (const XmlNode& node : root.Children()) {
        _faults.Attempt([&] {
            if (node.Name() == "Bone") {
                ReadBone(node, std::nullopt);
            } else if (node.Name() == "Slot") {
                ReadSlot(node);
            } else if (node.Name() == "Skin") {
                ReadSkin(node);
            } else if (node.Name() == "Animation") {
                ReadAnimation(node);
            } else {
                FailUnexpected(node);
            }
        });
    }
    // This runs for each file in the chain, so a base must itself offer a skin, even when the rig
    // built on it brings its own.
    if (_offeredSkins.empty()) {
        root.Fail("a rig needs a <Skin>");
    }
}

void RigReader::ReadBase(const XmlNode& root, int depth) {
    const std::string* base = root.Find("base");
    if (!base) {
        return;
    }
    if (!Files::Exists(PathOf(*base))) {
        root.Fail(fmt::format("there is no rig \"{}\"", *base));
    }
    // The rig asked for has depth 0, so eight bases can lie beneath it; the file at depth 8 fails
    // if it names another.
    if (depth == MaxBaseDepth) {
        root.Fail("the rig is based on itself");
    }
    ReadFile(*base, depth + 1);
}

// Adds the bone before its children, so a parent's index is always lower than theirs.
// `Skeleton::PlaceBones` relies on this to place all bones in one pass.
void RigReader::ReadBone(const XmlNode& node, std::optional<int> parent) {
    if (node.Name() != "Bone") {
        FailUnexpected(node);
    }
    node.AllowOnly({"name", "position", "rotation", "scale"});
    // Searches the bones read so far, including nested ones and those of the base, which
    // `RejectDuplicateNames` doesn't see.
    if (_rig.FindBone(node.Get("name"))) {
        node.Fail(fmt::format("there is already a <Bone> \"{}\"", node.Get("name")));
    }
    const int index = int(_rig.bones.size());
    _rig.bones.push_back({node.Get("name"), parent, ReadPose(node, {})});
    for (const XmlNode& child : node.Children()) {
        ReadBone(child, index);
    }
}

// Slots are added in reading order, which is also the drawing order, so those of a base lie behind
// those added on top of it. A slot without `bone` hangs on the bone that shares its name.
void RigReader::ReadSlot(const XmlNode& node) {
    node.AllowOnly({"name", "bone", "show", "color", "mirrored", "optional"});
    if (_rig.FindSlot(node.Get("name"))) {
        node.Fail(fmt::format("there is already a <Slot> \"{}\"", node.Get("name")));
    }
    // Everything that can be wrong is read before the slot is added, so that a wrong one leaves no trace.
    const int bone = Require(node, node.Has("bone") ? "bone" : "name", "bone", _rig, &Rig::FindBone);
    const SlotDraft draft{.optional = node.Get("optional", false)};
    const bool mirrored = node.Get("mirrored", false);
    const Color color = node.Get("color", Color());
    const int index = int(_rig.slots.size());
    // `_slots` and `_rig.slots` share their indices and must grow together. Both entries must
    // exist before `NameAttachment` is called, as it writes to both.
    _slots.push_back(draft);
    _rig.slots.push_back({.name = node.Get("name"), .bone = bone, .mirrored = mirrored});
    _rig.slots[index].setup = {NameAttachment(index, node.Get("show", std::string(NoAttachment)), node), color};
}

void RigReader::ReadSkin(const XmlNode& node) {
    node.AllowOnly({"name", "from", "art"});
    SkinDraft skin;
    if (const std::string* from = node.Find("from")) {
        if (!_skins.contains(*from)) {
            node.Fail(fmt::format("there is no skin \"{}\"", *from));
        }
        // Copies the draft as it is now. Since the new one is stored last, a skin may name its
        // base's namesake in `from` and so extend the skin that it replaces.
        skin = _skins.at(*from);
    }
    skin.node = node;
    PrependArtFolders(node, skin.artFolders);
    for (const XmlNode& child : node.Children()) {
        if (child.Name() != "Bone") {
            FailUnexpected(child);
        }
        child.AllowOnly({"name", "position", "rotation", "scale"});
        // Kept as an element and not looked up yet, since the bone may be added further on;
        // `FinishSkin` resolves it.
        skin.build.push_back(child);
    }
    _skins[node.Get("name")] = std::move(skin);
    _offeredSkins.push_back(node.Get("name"));
}

void RigReader::ReadAnimation(const XmlNode& node) {
    node.AllowOnly({"name", "from", "duration"});
    RigAnimation animation;
    if (node.Has("from")) {
        animation = Require(node, "from", "animation", _rig, &Rig::FindAnimation);
    }
    animation.name = node.Get("name");
    // Required unless there is an animation to take it from. Event times are fractions, so they
    // stretch along: an event at 0.5 comes after 1 second of 2, and after 2 seconds of 4.
    animation.duration = node.Has("from") ? node.Get("duration", animation.duration) : node.Get<float>("duration");
    // Written as a negation so that NaN is refused too.
    if (!(animation.duration > 0)) {
        node.Fail("duration must be above 0");
    }
    // A copied animation may date from before some bones and slots were added. Growing it lets the
    // rig's present indices be used on it; the new entries have no keys.
    animation.bones.resize(_rig.bones.size());
    animation.slots.resize(_rig.slots.size());

    for (const XmlNode& child : node.Children()) {
        _faults.Attempt([&] {
            if (child.Name() == "Bone") {
                ReadBoneKeys(child, animation);
            } else if (child.Name() == "Slot") {
                ReadSlotKeys(child, animation);
            } else if (child.Name() == "Event") {
                ReadEvent(child, animation);
            } else {
                FailUnexpected(child);
            }
        });
    }
    // Replaces an animation of the same name from the base. This comes after `from` has been
    // copied, so an animation can be based on the one that it replaces.
    std::erase_if(_rig.animations, [&](const RigAnimation& inherited) { return inherited.name == animation.name; });
    _rig.animations.push_back(std::move(animation));
}

// `repeat` and `lag` hold for all timelines of the element. To give one timeline others, name the
// bone in a second element, which replaces just the timelines it has attributes for.
void RigReader::ReadBoneKeys(const XmlNode& node, RigAnimation& animation) const {
    node.AllowOnly({"name", "x", "y", "rotation", "scale", "scaleX", "scaleY", "repeat", "lag"});
    RigAnimation::BoneKeys& keys = animation.bones[Require(node, "name", "bone", _rig, &Rig::FindBone)];
    ReadTimeline(node, "x", keys.x);
    ReadTimeline(node, "y", keys.y);
    ReadTimeline(node, "rotation", keys.rotation);
    // `scale` fills both axes first, so that `scaleX` or `scaleY` on the same element can then
    // replace one of them.
    ReadTimeline(node, "scale", keys.scaleX);
    ReadTimeline(node, "scale", keys.scaleY);
    ReadTimeline(node, "scaleX", keys.scaleX);
    ReadTimeline(node, "scaleY", keys.scaleY);
}

void RigReader::ReadSlotKeys(const XmlNode& node, RigAnimation& animation) {
    node.AllowOnly({"name", "show", "color", "repeat", "lag"});
    const int slot = Require(node, "name", "slot", _rig, &Rig::FindSlot);
    // Turns names into indices while reading the keys, and may thereby add attachments to the slot
    // in the rig.
    ReadTimeline(node, "show", animation.slots[slot].attachment,
                 [&](std::string_view name) { return NameAttachment(slot, name, node); });
    ReadTimeline(node, "color", animation.slots[slot].color);
}

// Attachments are only appended, so indices already stored in poses and keys stay right. With
// "body" and "hand" known, "hand" gives 1, "foot" is added as 2, and "-" gives -1.
int RigReader::NameAttachment(int slot, std::string_view name, const XmlNode& node) {
    if (name == NoAttachment) {
        return SlotPose::Nothing;
    }
    std::vector<std::string>& names = _rig.slots[slot].attachments;
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) {
        names.emplace_back(name);
        // Runs parallel to `attachments`, so that a missing sprite can be reported where it was
        // first named.
        _slots[slot].namedAt.push_back(node.Where());
    }
    return int(index);
}

RigSkin RigReader::FinishSkin(const std::string& name) {
    const SkinDraft& draft = _skins.at(name);
    RigSkin skin{.name = name};
    for (const RigBone& bone : _rig.bones) {
        skin.bones.push_back(bone.setup);
    }
    for (const XmlNode& node : draft.build) {
        BonePose& pose = skin.bones[Require(node, "name", "bone", _rig, &Rig::FindBone)];
        // Falls back on the pose so far, so changes build up: if an inherited element sets the
        // rotation and the skin's own sets the position, both hold.
        pose = ReadPose(node, pose);
    }

    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        std::vector<Asset<Sprite>>& sprites = skin.sprites.emplace_back();
        for (const std::string& attachment : _rig.slots[slot].attachments) {
            const std::optional<std::string> sprite = FindSprite(draft, attachment);
            if (!sprite && !_slots[slot].optional) {
                // `sprites.size()` is the index of the present attachment, because exactly one
                // entry is added per round, a null one included.
                _faults.Note(fmt::format("{}: there is no sprite \"{}\" in the art of the skin \"{}\" ({})",
                                         _slots[slot].namedAt[sprites.size()], attachment, name, draft.node.Where()));
            }
            sprites.push_back(sprite ? Assets::Load<Sprite>(*sprite) : nullptr);
        }
    }
    return skin;
}

// The skin's own folders go before the shared ones, and the first hit wins. With skin art "a b"
// and shared art "c", "hand" is sought as a/hand, b/hand, then c/hand.
std::optional<std::string> RigReader::FindSprite(const SkinDraft& skin, std::string_view attachment) const {
    for (const std::vector<std::string>* folders : {&skin.artFolders, &_sharedArtFolders}) {
        for (const std::string& folder : *folders) {
            if (std::string name = fmt::format("{}/{}", folder, attachment); Sprite::Exists(name)) {
                return name;
            }
        }
    }
    return std::nullopt;
}

/// Any skin may go without an optional part, but one that no skin has is a slip of the pen.
void RigReader::CheckOptionalAttachments() {
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        const std::vector<std::string>& names = _rig.slots[slot].attachments;
        for (std::size_t index = 0; _slots[slot].optional && index < names.size(); ++index) {
            const auto hasIt = [&](const auto& entry) { return FindSprite(entry.second, names[index]).has_value(); };
            // `_skins` also holds drafts that the rig doesn't offer, so a part that only a base's
            // skin has will pass. Slots that aren't optional are left to `FinishSkin`.
            if (std::ranges::none_of(_skins, hasIt)) {
                _faults.Note(fmt::format("{}: there is no sprite \"{}\" in the art of any skin",
                                         _slots[slot].namedAt[index], names[index]));
            }
        }
    }
}
