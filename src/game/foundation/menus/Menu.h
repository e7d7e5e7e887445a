#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>

class Animator;

namespace TavikBrennock::UI {

/// What the `MenuManager` knows of a menu. Derive from `Menu<T>`.
class MenuBase : public Component {
public:
    enum class MenuState { New, MoveIn, In, MoveOut, Out };

    static void Describe(Schema<MenuBase>& schema);

    /// The back key, while this is the top menu.
    virtual void OnBackPressed() = 0;
    /// The end of the move-in animation.
    void OnMenuIn() { _state = MenuState::In; }
    /// The end of the move-out animation, which closes the menu.
    virtual void AnimMoveOutHandler();

    MenuState State() const { return _state; }
    bool IsFullyIn() const { return _state == MenuState::In; }
    bool IsHiding() const { return _state == MenuState::MoveOut || _state == MenuState::Out; }
    bool UseAudioFilter() const { return _useAudioFilter; }

    /// Runs the oldest open that was queued on this menu; false when there is none.
    bool RunQueuedRequest();
    /// From here on it is no longer its class's instance.
    void MarkClosed() { _closed = true; }

protected:
    using Request = std::function<void()>;

    /// Makes the menu from templates/menus/NAME.xml and puts it on the stack.
    static MenuBase& Create(std::string_view name);
    static void CloseInstance(Ref<MenuBase> instance, std::string_view name);

    void MoveIn();
    void MoveOut();
    void Queue(Request request) { _requestQueue.push_back(std::move(request)); }
    bool IsClosed() const { return _closed; }
    /// Has the triggers "MoveIn" and "MoveOut". Unless content names another, it is the one on the menu's object.
    Animator& GetAnimator() const;

private:
    Ref<Animator> _animator;
    bool _useAudioFilter = true;

    std::deque<Request> _requestQueue;
    MenuState _state = MenuState::New;
    bool _closed = false;
};

/// The base of every pop-up and full-screen menu, of which there is at most one of each class. A menu offers a static
/// `Show(...)` that calls `Open`; its buttons call `Hide`; the end of its move-out closes it.
template <class T>
class Menu : public MenuBase {
public:
    static Ref<T> Instance() { return _instance && !_instance->IsClosed() ? _instance : nullptr; }

    /// When the menu is already open, it moves in again after it next closes, and `init` runs then, on the same
    /// instance. So `init` must capture by value, and must not add to what an earlier one left.
    static void Open(std::function<void(T&)> init = {}) {
        const bool isOpen = bool(Instance());
        T& menu = isOpen ? *Instance() : dynamic_cast<T&>(Create(TypeName<T>()));
        const auto request = [&menu, init = std::move(init)] {
            menu.MoveIn();
            if (init) {
                init(menu);
            }
        };
        if (isOpen) {
            menu.Queue(request);
        } else {
            request();
        }
    }

    static void Hide() {
        if (Instance()) {
            Instance()->MoveOut();
        }
    }

    static void Close() { CloseInstance(Instance(), TypeName<T>()); }

    /// A menu that overrides this calls it first.
    void OnCreate() override { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
};

} // namespace TavikBrennock::UI

using TavikBrennock::UI::Menu;
using TavikBrennock::UI::MenuBase;
