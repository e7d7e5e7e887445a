#pragma once

#include "engine/scene/Component.h"

/// A loaded scene: a name and its root objects. `Scenes` makes and ends them.
class Scene final : public Owner {
public:
    Scene(std::string name, std::unique_ptr<Object> stage);

    const std::string& Name() const { return _name; }
    std::vector<Ref<Object>> Roots() const { return _stage->Children(); }
    /// The unnamed object that holds the roots: the parent to give to something that is to be a root.
    Object& Stage() const { return *_stage; }

    /// Runs `OnCreate` and `OnEnable` for everything active.
    void Open();
    /// Destroys everything in the scene; references to it turn empty.
    void Close();

private:
    std::string _name;
    std::unique_ptr<Object> _stage;
};
