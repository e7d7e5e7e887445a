/*
 * Reads one animation track from XML and plays it on a tree of objects. The constructor resolves
 * the field first and then the keys, because the field's type decides how a key's value is parsed.
 * Bind finds the field in a given tree and records its value at rest; Apply then sets the field
 * for a moment in time, and Restore undoes a blended one. The track itself stays unchanged while
 * playing: what differs between trees is kept in the Target, which the caller holds.
 */
#include "engine/animation/animator/AnimationTrack.h"

#include "engine/scene/FieldReader.h"
#include "engine/scene/TypeInfo.h"

namespace {

// The types stand in order of their number of floats, so the index plus one is the count: Vec2 is
// found at 1 and gives 2. Zero marks a type that cannot be blended and has to jump.
int ChannelCountOf(const std::type_info& type) {
    const std::array blendable{&typeid(float), &typeid(Vec2), &typeid(Vec3), &typeid(Color)};
    const auto found = std::ranges::find_if(blendable, [&](const std::type_info* each) { return *each == type; });
    return found == blendable.end() ? 0 : static_cast<int>(found - blendable.begin()) + 1;
}

} // namespace

AnimationTrack::AnimationTrack(const XmlNode& element)
    : _where(element.Where()), _path(element.Get<std::string>("path", ".")), _relative(element.Get("relative", false)) {
    element.AllowOnly({"path", "field", "keys", "relative"});
    const std::string field = element.Get("field");
    const std::string keys = element.Get("keys");
    try {
        ReadField(field);
        for (const std::string_view key : FieldReader::SplitList(keys, ';')) {
            ReadKey(key);
        }
    } catch (const std::exception& error) {
        element.Fail(fmt::format("{}: {}", field, error.what()));
    }
    // Apply and Length rely on there being at least one key, and the search in Apply on their
    // order. Two keys may share a time; the value then steps from the first to the second at that
    // moment.
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Key::time)) {
        element.Fail("a track needs keys, in order of time");
    }
}

/// "scale", "position.y", "Image.color" or "Image.color.a".
void AnimationTrack::ReadField(std::string_view name) {
    std::vector<std::string_view> parts = FieldReader::SplitList(name, '.');
    // "Image.color.a" starts with a type name, which is taken off to leave "color" and "a". If the
    // first part names no type, as in "position.y", the whole name is looked up on Object.
    _type = parts.size() > 1 ? TypeInfo::Find(parts.front()) : nullptr;
    if (_type) {
        parts.erase(parts.begin());
    } else {
        _type = &TypeInfo::Of(typeid(Object));
    }
    if (*_type->id != typeid(Object) && parts.front() == "enabled") {
        // Leaves _field null and the channel count at zero, which IsSwitch and IsBlended read as a
        // switch that jumps.
        return;
    }
    _field = parts.empty() ? nullptr : _type->FindField(parts.front());
    if (!_field) {
        throw std::invalid_argument("there is no such field");
    }

    _channelCount = ChannelCountOf(*_field->valueType);
    if (parts.size() > 1) {
        const std::string_view letters = *_field->valueType == typeid(Color) ? "rgba" : "xyz";
        // For "position.y" the letters are "xyz" and y is found at 1, so one channel is animated,
        // starting at float 1. The length check is needed too, as find would also accept "xy" or
        // an empty part.
        const std::size_t channel = letters.substr(0, _channelCount).find(parts[1]);
        if (channel == std::string_view::npos || parts[1].size() != 1) {
            throw std::invalid_argument("there is no such channel");
        }
        _firstChannel = static_cast<int>(channel);
        _channelCount = 1;
    }
}

/// "0.3: 1 1" or "0.3 OutBack: 1 1".
void AnimationTrack::ReadKey(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::vector<std::string_view> head = SplitWords(text.substr(0, colon));
    if (colon == std::string_view::npos || head.empty() || head.size() > 2) {
        ThrowExpected("a key such as 0.3 OutBack: 1", text);
    }
    // The key joins the list before its value is read, since ReadValue recognises the first key by
    // the size of the list.
    Key& key = _keys.emplace_back();
    key.time = Parse<float>(head.front());
    key.ease = head.size() == 2 ? Parse<Ease>(head.back()) : Ease::Linear;
    // Nothing but spaces after the colon makes the search return npos, which is cut down to the
    // size and gives an empty text.
    key.text = text.substr(std::min(text.find_first_not_of(' ', colon + 1), text.size()));
    ReadValue(key);
}

void AnimationTrack::ReadValue(Key& key) {
    // Positions written without a depth leave the depth alone.
    if (_channelCount == 3 && _keys.size() == 1 && SplitWords(key.text).size() == 2) {
        // Only the first key can decide this; later keys are parsed with the count that it left.
        _channelCount = 2;
    }
    switch (_channelCount) {
    case 1: key.value = ToChannels(Parse<float>(key.text)); break;
    case 2: key.value = ToChannels(Parse<Vec2>(key.text)); break;
    case 3: key.value = ToChannels(Parse<Vec3>(key.text)); break;
    case 4: key.value = ToChannels(Parse<Color>(key.text)); break;
    default: CheckJumpValue(key.text);
    }
}

void AnimationTrack::CheckJumpValue(std::string_view text) const {
    if (IsSwitch()) {
        Parse<bool>(text);
        return;
    }
    // The text is read into a throwaway component, so that a bad value fails while the track loads
    // and not in the middle of playing.
    FieldReader reader;
    const std::unique_ptr<Component> trial = _type->Create<Component>();
    _field->readText(_field->locate(dynamic_cast<void*>(trial.get())), text, reader);
}

bool AnimationTrack::IsSwitch() const {
    return !_field || (*_type->id == typeid(Object) && _field->name == "active");
}

AnimationTrack::Target AnimationTrack::Bind(Object& root) const {
    Target target{root.Find(_path)};
    void* instance = target.object.Get();
    if (instance && *_type->id != typeid(Object)) {
        const auto components = target.object->Components();
        // The type must match exactly: a component of a derived type is passed over, and the first
        // match wins.
        const auto found =
            std::ranges::find_if(components, [this](const auto& each) { return &each->Type() == _type; });
        target.component = found == components.end() ? nullptr : found->get();
        instance = dynamic_cast<void*>(target.component.Get());
    }
    if (!instance) {
        throw ContentError(fmt::format("{}: \"{}\" has no {} at \"{}\"", _where, root.Name(), _type->name, _path));
    }
    target.owner = target.component ? Ref<Owner>(target.component) : Ref<Owner>(target.object);
    target.field = _field ? _field->locate(instance) : nullptr;
    if (IsBlended()) {
        // Taken at binding, so Bind has to run before anything animates the field; otherwise
        // relative keys would add to a value already animated.
        std::memcpy(&target.rest, static_cast<const float*>(target.field) + _firstChannel,
                    _channelCount * sizeof(float));
    }
    return target;
}

void AnimationTrack::Apply(Target& target, float time) const {
    if (!target.owner) {
        return;
    }
    // With keys at 0.2 and 0.6 and a time of 0.3, next is the key at 0.6 and the blend is a
    // quarter of the way, before easing. Ahead of the first key both ends are that key, and from
    // the last one on its value is held.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const auto current = next == _keys.begin() ? next : next - 1;
    if (!IsBlended()) {
        const int key = static_cast<int>(current - _keys.begin());
        // A jump happens only when the current key changes, so a value set by other code between
        // two keys is left alone. The key is noted before the jump, which may run hooks.
        if (std::exchange(target.key, key) != key) {
            Jump(target, current->text);
        }
        return;
    }
    Channels value = current->value;
    if (next != _keys.end()) {
        // Unclamped because an ease such as OutBack goes past its goal before it settles.
        value = LerpUnclamped(value, next->value, Eased(next->ease, InverseLerp(current->time, next->time, time)));
    }
    Write(target, _relative ? target.rest + value : value);
}

// A field that jumps keeps its last value, as Bind records no rest value for it.
void AnimationTrack::Restore(const Target& target) const {
    if (IsBlended() && target.owner) {
        Write(target, target.rest);
    }
}

void AnimationTrack::Write(const Target& target, Channels value) const {
    // Copies only the track's own channels, so a track on "position.y" leaves x and z as they are.
    std::memcpy(static_cast<float*>(target.field) + _firstChannel, &value, _channelCount * sizeof(float));
    NotifyChanged(target);
}

void AnimationTrack::Jump(const Target& target, std::string_view text) const {
    if (!IsSwitch()) {
        FieldReader reader;
        _field->readText(target.field, text, reader);
        NotifyChanged(target);
    } else if (target.component) {
        target.component->SetEnabled(Parse<bool>(text));
    } else {
        target.object->SetActive(Parse<bool>(text));
    }
}

void AnimationTrack::NotifyChanged(const Target& target) {
    if (target.component) {
        target.component->OnFieldsChanged();
    } else {
        target.object->MarkChanged();
    }
}
