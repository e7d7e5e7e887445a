/*
 * Decides when a component's hooks are due, and runs them so that an exception is logged and goes
 * no further. `Create`, `Refresh` and `Destroy` work from the component's flags and its object's
 * activity; `Refresh` also keeps the rosters for the frame updates and queues components for
 * `RunStarts`. Destroyed owners wait in the shared `State` until `ReleaseDestroyed`.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Roster.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeInfo.h"

namespace {

struct State {
    std::vector<Ref<Component>> toStart;
    /// How far `toStart` has been worked off; a hook that loads a scene goes on from here.
    std::size_t nextToStart = 0;
    Roster<Component> updating;
    Roster<Component> lateUpdating;
    std::vector<std::unique_ptr<Owner>> destroyed;
};

UntilQuit<State> state;

template <class... Args>
void RunHook(Component& component, std::string_view name, void (Component::*hook)(Args...), Args... args) {
    try {
        (component.*hook)(args...);
    } catch (...) {
        Log::CaughtException(
            fmt::format("{}::{} on \"{}\"", component.Type().name, name, component.GetObject().Path()));
    }
}

void NotifyAll(std::string_view name, void (Component::*hook)(bool), bool value) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        // A hook may have destroyed components further down the list, so each reference is tested
        // at its turn.
        if (component) {
            RunHook(*component, name, hook, value);
        }
    }
}

void SetMembership(Roster<Component>& roster, Component& component, bool isMember) {
    if (isMember) {
        roster.Add(&component);
    } else {
        roster.Remove(&component);
    }
}

} // namespace

void Lifecycle::Create(Component& component) {
    if (!component._created && !component._ended && component._object->IsActiveInTree()) {
        // Set before the hook, so that a nested activity change cannot run `OnCreate` a second
        // time.
        component._created = true;
        RunHook(component, "OnCreate", &Component::OnCreate);
    }
}

void Lifecycle::Refresh(Component& component) {
    const bool runs =
        component._created && !component._ended && component._enabled && component._object->IsActiveInTree();
    // The new state is stored before any hook runs. If `OnEnable` disables its own component, the
    // nested call finds `_running` set, leaves the rosters and runs `OnDisable`; then `OnEnable`
    // goes on.
    if (runs == std::exchange(component._running, runs)) {
        return;
    }
    if (component._type->updates) {
        SetMembership(state->updating, component, runs);
    }
    if (component._type->lateUpdates) {
        SetMembership(state->lateUpdating, component, runs);
    }
    if (!runs) {
        RunHook(component, "OnDisable", &Component::OnDisable);
        return;
    }
    // A component that is disabled and enabled again before its start is queued twice; `RunStarts`
    // skips the second entry by `_started`.
    if (!component._started) {
        state->toStart.emplace_back(component);
    }
    RunHook(component, "OnEnable", &Component::OnEnable);
}

bool Lifecycle::Destroy(Component& component) {
    if (std::exchange(component._ended, true)) {
        return false;
    }
    // With `_ended` set, this finds that the component no longer runs, so `OnDisable` comes before
    // `OnDestroy`.
    Refresh(component);
    if (component._created) {
        RunHook(component, "OnDestroy", &Component::OnDestroy);
    }
    return true;
}

void Lifecycle::RunStarts() {
    // Hooks may add entries, so the size is read anew each time. A nested call works off the rest
    // and resets list and index, which also ends this loop.
    while (state->nextToStart < state->toStart.size()) {
        Component* component = state->toStart[state->nextToStart++].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            RunHook(*component, "OnStart", &Component::OnStart);
        }
    }
    state->toStart.clear();
    state->nextToStart = 0;
}

void Lifecycle::RunUpdates() {
    state->updating.ForEach([](Component& component) { RunHook(component, "OnUpdate", &Component::OnUpdate); });
}

void Lifecycle::RunLateUpdates() {
    state->lateUpdating.ForEach(
        [](Component& component) { RunHook(component, "OnLateUpdate", &Component::OnLateUpdate); });
}

void Lifecycle::NotifyFocus(bool focused) {
    NotifyAll("OnFocus", &Component::OnFocus, focused);
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyAll("OnPause", &Component::OnPause, paused);
}

void Lifecycle::ReleaseAtFrameEnd(std::unique_ptr<Owner> destroyed) {
    state->destroyed.push_back(std::move(destroyed));
}

void Lifecycle::ReleaseDestroyed() {
    Routines::ReleaseEnded();
    while (!state->destroyed.empty()) {
        // Taken off the list before it is deleted, so that a destructor may add to the list.
        const std::unique_ptr<Owner> released = std::move(state->destroyed.back());
        state->destroyed.pop_back();
    }
}
