/*
 * Keeps the tree of objects and tells components when their place in it changes. Each object owns
 * its children and components, and `_activeInTree` remembers whether it counts as active. Changes
 * of flag or parent, and destruction, go through `RefreshActivity`, which updates that value down
 * the tree and then runs the due hooks. Hooks may change the tree again, so a destroyed child
 * stays in memory until the frame ends, and loops around hooks use indices or lists of references.
 */
#include "engine/scene/Object.h"

#include "engine/core/Statics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace {

/// Components whose hooks are due. Hooks may change activity again, so each change works on its own stretch.
UntilQuit<std::vector<Component*>> affectedComponents;

void RequireAlive(const Object& object) {
    if (!object.IsAlive()) {
        throw std::logic_error(fmt::format("\"{}\" has been destroyed", object.Name()));
    }
}

} // namespace

REGISTER_COMPONENT(Object);

// `Clone` goes by these declarations too, so a member that is not declared here is not copied by
// them. Content writes "active" straight into `_active`; it takes effect at the next
// `RefreshActivity`.
void Object::Describe(Schema<Object>& schema) {
    schema.Inherit<Transform>();
    schema.Field("name", &Object::_name);
    schema.Field("tag", &Object::_tag);
    schema.Field("layer", &Object::_layer);
    schema.Field("active", &Object::_active);
    schema.Handler("SetActive", &Object::SetActive);
    schema.Handler("Destroy", &Object::Destroy);
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

// The topmost name is part of the path, as in "/Main/Door". `FieldReader::FindObject` starts below
// the top, where the same object is "/Door".
std::string Object::Path() const {
    return (Parent() ? Parent()->Path() : "") + "/" + _name;
}

int Object::Layer() const {
    if (_layer) {
        return _layer->value;
    }
    return _parent ? _parent->Layer() : 0;
}

void Object::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) {
        child->SetLayerWithChildren(layer);
    }
}

void Object::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*>& affected = *affectedComponents;
    // With three entries in this stretch, a change made by one of its hooks works from index 3 on
    // and cuts the list back to 3. The list may reallocate meanwhile, so access is by index.
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();

    // Everything is created before anything is enabled, so that `OnEnable` can rely on its neighbours.
    for (std::size_t i = first; i < end; ++i) {
        Lifecycle::Create(*affected[i]);
    }
    for (std::size_t i = first; i < end; ++i) {
        Lifecycle::Refresh(*affected[i]);
    }
    affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_doomed && (_parent ? _parent->_activeInTree : _scene != nullptr);
    // Children depend on this value and their own flags, so an unchanged result ends the walk.
    if (active == std::exchange(_activeInTree, active)) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
        if (!active) {
            // Routines in the whole subtree stop before the first `OnDisable` runs.
            component->StopRoutines();
        }
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

Ref<Scene> Object::GetScene() const {
    return _parent ? _parent->GetScene() : Ref<Scene>(IsAlive() ? _scene : nullptr);
}

void Object::SetParent(Object& parent, Keep keep) {
    if (_doomed) {
        return;
    }
    RequireAlive(parent);
    if (parent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", _name));
    }

    // World values have to be read while the old parent still applies.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    parent.Attach(Detach());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of 4 needs a local scale of 0.5. Under a parent scale
        // of zero there is no such value, so the local scale stays.
        if (const Vec2 above = parent.WorldScale(); above.x != 0 && above.y != 0) {
            SetLocalScale(scale / above);
        }
    }
    // A move between two active parents leaves `_activeInTree` as it was, so no hook runs.
    RefreshActivity();
}

void Object::Unparent() {
    if (!_doomed) {
        SetParent(GetScene()->Stage(), Keep::World);
    }
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Takes ownership and adds the child as the last sibling. Activity is left alone: callers run
// `RefreshActivity` once the child is complete.
Object& Object::Attach(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->SetFrame(this);
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(*child);
    }
    return children;
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto follow = [&](const Object* next) -> Ref<Object> {
        return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : const_cast<Object*>(next);
    };
    if (name == "." || name == "..") {
        return follow(name == "." ? this : _parent);
    }
    // Siblings may share a name: if the first "A" has no "B", "A/B" goes on with the next "A".
    for (const auto& child : _children) {
        if (const Ref<Object> found = follow(child->_name == name ? child.get() : nullptr)) {
            return found;
        }
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // With children A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Ref<Object> Object::CreateChild(std::string name) {
    RequireAlive(*this);
    Object& child = Attach(std::make_unique<Object>(std::move(name)));
    // The child has no components yet, but its activity must be set for a later `AddComponent` to
    // run hooks.
    child.RefreshActivity();
    return child;
}

std::unique_ptr<Object> Object::CopyStructure(Copies& copies) const {
    auto copy = std::make_unique<Object>();
    copies[this] = copy.get();
    for (const auto& component : _components) {
        Component& twin = copy->AttachComponent(component->Type());
        // The flag is no declared field of `Component`, so it is copied here. No hook runs, since
        // the twin's `_created` is still clear.
        twin.SetEnabled(component->IsEnabled());
        copies[component.get()] = &twin;
    }
    for (const auto& child : _children) {
        copy->Attach(child->CopyStructure(copies));
    }
    return copy;
}

Ref<Object> Object::Clone(Object& parent) const {
    RequireAlive(parent);
    Copies copies;
    std::unique_ptr<Object> structure = CopyStructure(copies);
    // All twins exist before any field is copied, so a reference to something inside the original
    // is redirected to its twin, while one to the outside is kept.
    for (const auto& [original, twin] : copies) {
        TypeInfo::Of(*original).CopyFields(dynamic_cast<const void*>(original), dynamic_cast<void*>(twin), copies);
    }
    // Attached only now, so that a copy can go below its own original and `OnCreate` finds the
    // fields set.
    Object& copy = parent.Attach(std::move(structure));
    copy.RefreshActivity();
    return copy;
}

void Object::Destroy() {
    if (std::exchange(_doomed, true)) {
        return;
    }
    RefreshActivity();
    // A hook may rescue children or bring in new ones, so go round until nobody is left to tell.
    while (RunDestroyHooks()) {
    }
    RetireTree();
    if (_parent) {
        Lifecycle::ReleaseAtFrameEnd(Detach());
    }
}

bool Object::RunDestroyHooks() {
    // Children are marked only when the walk reaches them; until then a hook can still move them
    // out with `SetParent`, which ignores a doomed object.
    _doomed = true;
    bool ranAny = false;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        ranAny |= Lifecycle::Destroy(*_components[i]);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        ranAny |= _children[i]->RunDestroyHooks();
    }
    return ranAny;
}

void Object::RetireTree() {
    Retire();
    for (const auto& component : _components) {
        component->Retire();
    }
    for (const auto& child : _children) {
        child->RetireTree();
    }
}

void Object::DestroyChildren() {
    // This goes through a list of references, because `Destroy` takes the child out of `_children`
    // and its hooks may destroy siblings.
    for (const Ref<Object>& child : Children()) {
        if (child) {
            child->Destroy();
        }
    }
}

Component& Object::AttachComponent(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.Create<Component>();
    component->_object = this;
    component->_type = &type;
    return *_components.emplace_back(std::move(component));
}

Component& Object::AddComponent(const std::type_info& type) {
    RequireAlive(*this);
    Component& component = AttachComponent(TypeInfo::Of(type));
    // Both do nothing while the object is inactive; `RefreshActivity` catches up when it becomes
    // active.
    Lifecycle::Create(component);
    Lifecycle::Refresh(component);
    return component;
}

bool Object::CallHandler(std::string_view name, std::string_view argument) {
    bool found = false;
    // A handler may change the component list or destroy the object, so both are tested each
    // round.
    for (std::size_t i = 0; i < _components.size() && IsAlive(); ++i) {
        if (const HandlerInfo* handler = _components[i]->Type().FindHandler(name)) {
            found = true;
            handler->Call(*_components[i], argument);
        }
    }
    return found;
}
