#pragma once

#include <functional>
#include <memory>
#include <type_traits>

enum class Lifetime {
    /// Cleared by a game reset, and when the application ends.
    UntilReset,
    /// Kept until the application ends.
    UntilQuit,
};

/// Keeps track of all class-wide state, so that a reset or a relaunch in the same process starts afresh.
class Statics {
public:
    /// Destroys the values of this lifetime and of the shorter one, newest first.
    static void Clear(Lifetime lifetime);

protected:
    Statics() = default;
    ~Statics() = default;

    void Enlist(Lifetime lifetime);

private:
    virtual void DestroyValue() = 0;
};

/// Class-wide state, made on first use and again on the first use after its lifetime ended. Main thread only.
///
///     static inline UntilReset<bool> BurningEnabled{true};   // used as *BurningEnabled
///
/// A static `Ref`, `Callback` or `Event` needs no such wrapper: what it refers to ends by itself.
template <class T, Lifetime Span>
class Static final : Statics {
public:
    Static() : _make([] { return std::make_unique<T>(); }) {}

    template <class Initial>
    explicit Static(Initial initial) : _make([initial] { return std::make_unique<T>(initial); }) {}

    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() {
        if (!_value) [[unlikely]] {
            _value = _make().release();
            Enlist(Span);
        }
        return *_value;
    }

    T* operator->() { return &**this; }

    /// Whether the value has been made; asking does not make it.
    bool Exists() const { return _value != nullptr; }

private:
    // The value stays reachable while it is being destroyed, since its members may call back into it.
    void DestroyValue() override {
        delete _value;
        _value = nullptr;
    }

    std::function<std::unique_ptr<T>()> _make;
    T* _value = nullptr;
};

template <class T>
using UntilReset = Static<T, Lifetime::UntilReset>;

template <class T>
using UntilQuit = Static<T, Lifetime::UntilQuit>;
