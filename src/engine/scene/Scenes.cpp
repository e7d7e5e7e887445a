/*
 * Keeps the loaded scenes, a persistent scene beside them and a queue of loads and unloads. Each
 * `Update` advances only the front request: a load takes one call to read its file and another to
 * open it, an unload takes one. The request shares its progress with the `SceneOperation` given to
 * the caller. Closing hands a scene to `Lifecycle` until the frame ends, and searches walk the
 * loaded scenes before the persistent one.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/core/Statics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Template.h"

#include <deque>

namespace {

/// Reading is the larger part of a load; opening the scene takes the next frame.
constexpr float ProgressWhenRead = 0.9f;

std::string PathOf(std::string_view name) {
    return fmt::format("scenes/{}.xml", name);
}

/// Matches the path from its last name upward.
bool IsAt(const Object& object, std::string_view path) {
    // For "/Root/Child" the object must be named Child and its parent is tested against "/Root",
    // where the slash at 0 demands a root. "Parent/Child" ends at a plain "Parent", which may lie
    // at any depth.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    return slash == 0 ? !object.Parent() : object.Parent() && IsAt(*object.Parent(), path.substr(0, slash));
}

template <class Test>
Ref<Object> SearchAll(const std::vector<Ref<Object>>& roots, Include include, Test test) {
    // `Search` does not check whether the object it starts from is active, so the roots are
    // checked here.
    for (const Ref<Object>& root : roots) {
        if (root->IsActive() || include == Include::Inactive) {
            if (const Ref<Object> found = root->Search(include, test)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

struct Scenes::Request {
    std::string name;
    /// None for an unload.
    std::optional<LoadMode> mode;
    // Empty until the file has been read, which is how `Advance` tells the two steps of a load
    // apart.
    std::unique_ptr<Object> stage;
    std::shared_ptr<SceneOperation::State> state = std::make_shared<SceneOperation::State>();
};

struct Scenes::State {
    State() { persistent.Open(); }

    std::vector<std::unique_ptr<Scene>> loaded;
    Scene persistent{"Persistent", std::make_unique<Object>()};
    Ref<Scene> active;
    std::deque<Request> requests;
};

Scenes::State& Scenes::GetState() {
    static UntilQuit<State> state;
    return *state;
}

SceneOperation Scenes::Load(std::string name, LoadMode mode) {
    return Enqueue({.name = std::move(name), .mode = mode});
}

SceneOperation Scenes::Unload(std::string name) {
    return Enqueue({.name = std::move(name)});
}

SceneOperation Scenes::Enqueue(Request request) {
    SceneOperation operation;
    // Shared before the request is moved away, so the operation can still be asked after the
    // request has left the queue.
    operation._state = request.state;
    GetState().requests.push_back(std::move(request));
    return operation;
}

void Scenes::Update() {
    std::deque<Request>& requests = GetState().requests;
    if (requests.empty()) {
        return;
    }
    // Hooks run by `Advance` may queue more requests: adding at the end of a deque leaves this
    // reference valid.
    Request& request = requests.front();
    try {
        Advance(request);
    } catch (const std::exception& error) {
        // A failure also sets progress to 1, so the request is dropped below and cannot hold up
        // the queue.
        Log::Error("The scene \"{}\" cannot be loaded: {}", request.name, error.what());
        *request.state = {.progress = 1, .failed = true};
    }
    if (request.state->progress >= 1) {
        requests.pop_front();
    }
}

void Scenes::Advance(Request& request) {
    if (request.mode && !request.stage) {
        request.stage = SceneReader::ReadScene(PathOf(request.name));
        request.state->progress = ProgressWhenRead;
        return;
    }
    if (request.mode) {
        Open(request.name, std::move(request.stage), *request.mode);
    } else {
        // For an unknown name `Get` answers an empty reference, which matches nothing in `Close`.
        Close(Get(request.name));
    }
    request.state->progress = 1;
}

Ref<Scene> Scenes::LoadNow(const std::string& name, LoadMode mode) {
    // The file is read before `Open` can close anything, so a faulty file leaves the loaded scenes
    // as they were.
    return Open(name, SceneReader::ReadScene(PathOf(name)), mode);
}

Ref<Scene> Scenes::Open(const std::string& name, std::unique_ptr<Object> stage, LoadMode mode) {
    if (mode == LoadMode::Single) {
        CloseLoaded();
    }
    // Listed before it opens, so that its own hooks can already find it.
    const Ref<Scene> scene = *GetState().loaded.emplace_back(std::make_unique<Scene>(name, std::move(stage)));
    scene->Open();
    Lifecycle::RunStarts();
    return scene;
}

void Scenes::Close(Ref<Scene> scene) {
    auto& loaded = GetState().loaded;
    const auto place = std::ranges::find(loaded, scene.Get(), &std::unique_ptr<Scene>::get);
    if (place != loaded.end()) {
        // The scene leaves the list before its destroy hooks run: they no longer find it there,
        // and may change the list without harming `place`. `Lifecycle` owns it by then, so `scene`
        // is still good for the last call.
        Lifecycle::ReleaseAtFrameEnd(std::move(*place));
        loaded.erase(place);
        scene->Close();
    }
}

/// Newest first, since later scenes lean on the managers of earlier ones.
void Scenes::CloseLoaded() {
    // The list is looked up afresh each time round, since hooks run by `Close` may change it.
    while (!GetState().loaded.empty()) {
        Close(*GetState().loaded.back());
    }
}

void Scenes::CloseAll() {
    CloseLoaded();
    GetState().persistent.Close();
    // Cleared last, to drop also what the closing scenes' hooks have asked for.
    GetState().requests.clear();
}

void Scenes::Check(const std::string& name) {
    SceneReader::ReadScene(PathOf(name));
}

bool Scenes::Exists(const std::string& name) {
    return Files::Exists(PathOf(name));
}

std::vector<std::string> Scenes::AllNames() {
    return Files::ListNames("scenes", ".xml");
}

std::vector<Ref<Scene>> Scenes::Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : GetState().loaded) {
        scenes.emplace_back(*scene);
    }
    return scenes;
}

Ref<Scene> Scenes::Get(std::string_view name) {
    const auto& loaded = GetState().loaded;
    // When a name is loaded twice, this finds the earlier one, and so an unload closes that one
    // first.
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

Ref<Scene> Scenes::Active() {
    State& state = GetState();
    if (state.active) {
        return state.active;
    }
    return state.loaded.empty() ? state.persistent : *state.loaded.front();
}

void Scenes::SetActive(Scene& scene) {
    GetState().active = scene;
}

void Scenes::MakePersistent(Object& object) {
    object.SetParent(GetState().persistent.Stage(), Keep::World);
}

std::vector<Ref<Object>> Scenes::Stages() {
    std::vector<Ref<Object>> stages;
    for (const auto& scene : GetState().loaded) {
        stages.emplace_back(scene->Stage());
    }
    // After `CloseAll` the persistent scene has been retired and its stage is left out.
    if (GetState().persistent.IsAlive()) {
        stages.emplace_back(GetState().persistent.Stage());
    }
    return stages;
}

std::vector<Ref<Object>> Scenes::Roots() {
    std::vector<Ref<Object>> roots;
    for (const Ref<Object>& stage : Stages()) {
        std::ranges::copy(stage->Children(), std::back_inserter(roots));
    }
    return roots;
}

Ref<Object> Scenes::Find(std::string_view nameOrPath, Include include) {
    return SearchAll(Roots(), include, [nameOrPath](const Object& object) { return IsAt(object, nameOrPath); });
}

Ref<Object> Scenes::FindWithTag(std::string_view tag) {
    // An inactive object is passed over with everything below it, even children whose own flag is
    // set.
    return SearchAll(Roots(), Include::Active, [tag](const Object& object) { return object.Tag() == tag; });
}

void Scenes::FreeUnusedAssets() {
    Template::FreeAll();
    Assets::FreeUnused();
}
