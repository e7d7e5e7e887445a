#pragma once

#include "engine/scene/Scene.h"

enum class LoadMode {
    Additive,
    /// Unloads every other scene; only persistent objects stay.
    Single,
};

/// A load or an unload under way. `co_await` it.
class SceneOperation {
public:
    /// After a load, the scene's `OnStart` hooks have run. An operation that failed is done too.
    bool IsDone() const { return !_state || _state->progress >= 1; }
    /// The reason has been logged as an error.
    bool Failed() const { return _state && _state->failed; }
    float Progress() const { return _state ? _state->progress : 1; }

private:
    friend class Scenes;

    struct State {
        float progress = 0;
        bool failed = false;
    };

    std::shared_ptr<State> _state;
};

/// The loaded scenes. A scene is the file scenes/NAME.xml. Loads and unloads are carried out at the beginning of
/// later frames, one after the other in the order in which they were asked for.
class Scenes {
public:
    static SceneOperation Load(std::string name, LoadMode mode = LoadMode::Additive);
    /// Does nothing if no such scene is loaded when its turn comes.
    static SceneOperation Unload(std::string name);
    /// Loads and starts a scene inside the call, as for the first one. Throws `ContentError`.
    static Ref<Scene> LoadNow(const std::string& name, LoadMode mode = LoadMode::Additive);
    /// Reads a scene without loading it, only to throw `ContentError` if it is wrong.
    static void Check(const std::string& name);
    static bool Exists(const std::string& name);
    static std::vector<std::string> AllNames();

    /// In the order of loading.
    static std::vector<Ref<Scene>> Loaded();
    static Ref<Scene> Get(std::string_view name);
    /// Where new roots go: the scene last made active if it is still loaded, else the first, else the persistent one.
    static Ref<Scene> Active();
    static void SetActive(Scene& scene);

    /// Makes the object a root that no unload touches.
    static void MakePersistent(Object& object);
    /// The roots of all loaded scenes, then the persistent ones.
    static std::vector<Ref<Object>> Roots();
    static Ref<Object> CreateObject(std::string name) { return Active()->Stage().CreateChild(std::move(name)); }

    /// The first object with this name, or at this path: "/Root/Child", or "Parent/Child" from anywhere.
    static Ref<Object> Find(std::string_view nameOrPath, Include include = Include::Active);
    static Ref<Object> FindWithTag(std::string_view tag);

    /// These walk every tree, so keep the answer.
    template <class T>
    static Ref<T> FindComponent(Include include = Include::Active) {
        for (const Ref<Object>& stage : Stages()) {
            if (const Ref<T> found = stage->GetComponentInChildren<T>(include)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents(Include include = Include::Active) {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& stage : Stages()) {
            const std::vector<Ref<T>> found = stage->GetComponentsInChildren<T>(include);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    /// Frees the templates and the assets that nothing in a scene holds.
    static void FreeUnusedAssets();

    /// For the engine's loop.
    static void Update();
    static void CloseAll();

private:
    struct Request;
    struct State;

    static State& GetState();
    static std::vector<Ref<Object>> Stages();
    static SceneOperation Enqueue(Request request);
    static void Advance(Request& request);
    static Ref<Scene> Open(const std::string& name, std::unique_ptr<Object> stage, LoadMode mode);
    static void Close(Ref<Scene> scene);
    static void CloseLoaded();
};
