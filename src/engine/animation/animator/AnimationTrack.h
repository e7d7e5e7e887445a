#pragma once

#include "engine/animation/Channels.h"
#include "engine/assets/Xml.h"
#include "engine/core/Ease.h"
#include "engine/scene/Component.h"

struct FieldInfo;

/// The keys of one declared field of one object or component. Numbers, vectors and colours are blended between keys;
/// any other field, and "active" and "enabled", jumps at each.
class AnimationTrack {
public:
    /// The track's place in one tree of objects.
    struct Target {
        Ref<Object> object;
        /// Unset when the field is the object's own.
        Ref<Component> component;
        /// Whichever of the two holds the field.
        Ref<Owner> owner;
        void* field = nullptr;
        /// The value before any animation; relative keys add to it.
        Channels rest{0};
        /// The jumping key that was set last.
        int key = -1;
    };

    /// Throws `ContentError`.
    explicit AnimationTrack(const XmlNode& element);

    float Length() const { return _keys.back().time; }

    /// Throws `ContentError` when the tree lacks the object or the component.
    Target Bind(Object& root) const;
    void Apply(Target& target, float time) const;
    /// Puts a blended field back as it was found.
    void Restore(const Target& target) const;

private:
    struct Key {
        float time = 0;
        /// Of the way to this key.
        Ease ease = Ease::Linear;
        Channels value{0};
        std::string text;
    };

    void ReadField(std::string_view name);
    void ReadKey(std::string_view text);
    void ReadValue(Key& key);
    void CheckJumpValue(std::string_view text) const;

    bool IsBlended() const { return _channelCount > 0; }
    bool IsSwitch() const;
    void Write(const Target& target, Channels value) const;
    void Jump(const Target& target, std::string_view text) const;
    static void NotifyChanged(const Target& target);

    std::string _where;
    std::string _path;
    const TypeInfo* _type = nullptr;
    /// Null for "enabled".
    const FieldInfo* _field = nullptr;
    int _firstChannel = 0;
    int _channelCount = 0;
    bool _relative = false;
    std::vector<Key> _keys;
};
