#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Owner.h"
#include "engine/core/Waits.h"

#include <coroutine>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

/// A procedure that spans frames: a member function of an `Owner` that uses `co_await` (see Waits.h).
///
/// Calling it only prepares it. `StartRoutine` or `Routines::Start` runs it at once up to its first wait;
/// `co_await` in another routine runs it as a part of that one. It ends with its host and with the owner whose member
/// it is. An exception is logged and ends only the routine it came from.
class [[nodiscard]] Routine {
public:
    class Promise;
    using promise_type = Promise;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;

    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend class Routines;

    explicit Routine(std::coroutine_handle<Promise> frame) : _frame(frame) {}

    std::coroutine_handle<Promise> _frame;
};

class RunningRoutine;

/// Watches or stops a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// True once it has finished or was stopped, and for an empty handle.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    /// A routine that stops itself goes on to its next wait.
    void Stop();

private:
    friend class Routines;

    std::weak_ptr<RunningRoutine> _routine;
};

/// Runs the routines and the delayed calls, in the order in which they were started.
class Routines {
public:
    static RoutineHandle Start(Owner& host, Routine routine);
    static void StopAll(Owner& host);

    /// Calls back after so many seconds of game time, also when the callback's owner is inactive by then.
    static RoutineHandle CallAfter(float seconds, Callback<> callback);

    /// For the engine's loop.
    static void Update();
    static void EndFrame();
    /// Frees the routines that have ended. Must run before the memory of their owners is released.
    static void ReleaseEnded();

private:
    friend class RunningRoutine;

    static RoutineHandle Launch(const Owner* host, Routine routine);
    static std::uint32_t EpochOf(const Owner& host) { return host._routineEpoch; }
    static std::coroutine_handle<Routine::Promise> FrameOf(const Routine& routine) { return routine._frame; }
};

/// What a suspended routine is waiting for; exactly one of the three is set.
struct RoutineWait {
    struct Condition {
        void* state = nullptr;
        bool (*isDone)(void*) = nullptr;
    } condition;
    const Routine* inner = nullptr;
    bool endOfFrame = false;
};

class Routine::Promise {
public:
    template <class... Args>
    explicit Promise(Args&...) {}

    template <class Self, class... Args>
        requires std::derived_from<std::remove_const_t<Self>, Owner>
    explicit Promise(Self& self, Args&...) : name(TypeName<Self>()), owner(self.GetOwnerId()) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() const { LogException(); }

    /// A temporary lives to the end of its `co_await`, so the awaiters below can point at it.
    template <Waitable T>
    auto await_transform(T&& awaited) {
        struct Awaiter : std::suspend_always {
            bool await_ready() const { return target.IsDone(); }
            void await_suspend(std::coroutine_handle<Promise> frame) {
                const auto isDone = [](void* self) -> bool { return static_cast<Awaiter*>(self)->target.IsDone(); };
                frame.promise().wait = {.condition = {this, isDone}};
            }

            std::remove_reference_t<T>& target;
        };
        return Awaiter{{}, awaited};
    }

    std::suspend_always await_transform(Routine&& inner) {
        wait = {.inner = &inner};
        return {};
    }

    std::suspend_always await_transform(EndOfFrame) {
        wait = {.endOfFrame = true};
        return {};
    }

    void LogException() const;

    std::string_view name = "no class";
    /// Unset for a static function.
    OwnerId owner;
    RoutineWait wait;
};

/// Turns the ways in which a routine could outlive what it refers to into compile errors.
template <class First, class... Rest>
struct std::coroutine_traits<Routine, First, Rest...> {
    template <class T>
    static constexpr bool IsValue = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

    static_assert(IsValue<First> || std::is_base_of_v<Owner, std::remove_cvref_t<First>>,
                  "A routine is a member function of an Owner, never a lambda");
    static_assert((IsValue<Rest> && ...), "A routine takes its arguments by value");

    using promise_type = Routine::Promise;
};
