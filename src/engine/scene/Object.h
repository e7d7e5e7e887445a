#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class Component;
class Scene;
class TypeInfo;

/// Which of its two placements an object keeps when it changes parent.
enum class Keep { Local, World };

/// Whether a search looks at inactive objects too.
enum class Include { Active, Inactive };

/// A node of a scene's tree: a name, a transform, components and children. Hold it by `Ref`.
///
/// `Destroy` takes effect at once, but the memory stays until the end of the frame, so an object may destroy itself
/// from one of its own handlers.
class Object final : public Owner, public Transform {
public:
    static void Describe(Schema<Object>& schema);

    /// Makes an object outside every scene. Game code uses `CreateChild`, `Clone` or a `Template`.
    explicit Object(std::string name = {});
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/Root/Child"
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// An object that was given no layer is on its parent's.
    int Layer() const;
    void SetLayer(int layer) { _layer = LayerIndex{layer}; }
    void SetLayerWithChildren(int layer);

    /// The object's own flag.
    bool IsActive() const { return _active; }
    /// True when it and everything above it is active, in a loaded scene.
    bool IsActiveInTree() const { return _activeInTree; }
    /// Deactivating ends the routines of all components from here down.
    void SetActive(bool active);

    /// Empty for a root.
    Ref<Object> Parent() const { return _parent && !_parent->_scene ? _parent : nullptr; }
    Ref<Scene> GetScene() const;
    /// Becomes the last child. Throws when that would put the object inside itself.
    void SetParent(Object& parent, Keep keep);
    /// Becomes a root of its scene, staying where it is in the world.
    void Unparent();
    /// Also true for the object itself.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, so that it can be walked while children come and go.
    std::vector<Ref<Object>> Children() const;
    /// Follows a path of names such as "Panel/Okay", in which ".." is the parent. Finds inactive objects too.
    Ref<Object> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// Clamped, so any large index means last.
    void SetSiblingIndex(int index);

    Ref<Object> CreateChild(std::string name);
    /// Copies this object and all below it: declared fields only, with references among them pointing at the copies.
    /// The copy keeps the name and the local placement.
    Ref<Object> Clone(Object& parent) const;

    /// Runs `OnDisable` from here down, then `OnDestroy`, a parent's before its children's; only after that do
    /// references to any of them turn empty.
    void Destroy();
    void DestroyChildren();

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(typeid(T)));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, enabled or not.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Looks at this object, then upward.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParents<T>();
    }

    /// Looks at this object, then downward, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        Ref<T> found;
        Search(include, [&](const Object& object) { return bool(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        std::vector<Ref<T>> found;
        Search(include, [&](const Object& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    found.emplace_back(match);
                }
            }
            return false;
        });
        return found;
    }

    /// The first object from this one downward that passes the test, which must not change the tree.
    template <class Test>
    Ref<Object> Search(Include include, Test&& test) const {
        if (test(*this)) {
            return const_cast<Object*>(this);
        }
        for (const auto& child : _children) {
            if (child->_active || include == Include::Inactive) {
                if (const Ref<Object> found = child->Search(include, test)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    /// Calls the declared handler of this name on every component that has one; false when none has.
    bool CallHandler(std::string_view name, std::string_view argument = {});

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneReader;

    Component& AddComponent(const std::type_info& type);
    /// Attaches a component without running any of its hooks.
    Component& AttachComponent(const TypeInfo& type);

    /// Attaches an object without running any hooks.
    Object& Attach(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();

    std::unique_ptr<Object> CopyStructure(std::unordered_map<const Owner*, Owner*>& copies) const;

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    bool RunDestroyHooks();
    void RetireTree();

    std::string _name;
    std::string _tag;
    std::optional<LayerIndex> _layer;
    bool _active = true;
    bool _activeInTree = false;
    bool _doomed = false;

    Object* _parent = nullptr;
    /// Set only on the unnamed object that holds a scene's roots.
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};
