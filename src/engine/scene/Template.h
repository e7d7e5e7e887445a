#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// Names a tree of objects, templates/NAME.xml, to make copies of. The file is read when it is first needed; whatever
/// needs it throws `ContentError` when it is missing or wrong.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : _name(std::move(name)) {}

    static std::vector<std::string> AllNames();
    /// Forgets what has been read, and with it the assets that only templates held.
    static void FreeAll();

    const std::string& Name() const { return _name; }
    bool Exists() const;
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Template&) const = default;

    /// The original, to look at. It is in no scene and no hook ever runs on it. Do not keep it beyond the frame.
    const Object& Prototype() const;

    /// The copy has the template's name and local placement, and has had `OnCreate` and `OnEnable` if it is active.
    Ref<Object> Instantiate(Object& parent) const { return Prototype().Clone(parent); }
    /// As a root of the active scene.
    Ref<Object> Instantiate() const;

    /// Answers that component of the copy's root.
    template <class T, class... Parent>
    Ref<T> Instantiate(Parent&... parent) const {
        const Ref<Object> copy = Instantiate(parent...);
        return copy ? copy->template GetComponent<T>() : nullptr;
    }

private:
    std::string _name;
};

/// A template's name; empty for none.
void ParseValue(std::string_view text, Template& value);
