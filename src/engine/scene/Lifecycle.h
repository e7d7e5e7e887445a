#pragma once

#include <memory>

class Component;
class Owner;

/// Calls the hooks of components, each behind the error boundary. For the engine's loop and the scene tree.
class Lifecycle {
public:
    /// Each of these three runs its hooks only if they are due, so they may be called at any time and again.
    static void Create(Component& component);
    static void Refresh(Component& component);
    /// True when this call is the one that ended the component.
    static bool Destroy(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);

    static void ReleaseAtFrameEnd(std::unique_ptr<Owner> destroyed);
    static void ReleaseDestroyed();
};
