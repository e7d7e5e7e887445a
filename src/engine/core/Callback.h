#pragma once

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Owner.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

/// Something to call later, for as long as its owner lives: `{this, &Shop::HandleAnswer}` or `{this, [this] {...}}`.
/// The function may take all of the arguments or none. Calling a callback that is empty, or whose owner has ended,
/// does nothing; an exception from it is logged and goes no further. Copies are cheap, and call the same function.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Owner> T, class Function>
    Callback(T* owner, Function function)
        : _owner(owner->GetOwnerId()), _target(std::make_shared<Bound<T, Function>>(owner, std::move(function))) {}

    void operator()(Args... args) const {
        if (*this) {
            // The function may overwrite or destroy this very callback.
            const std::shared_ptr<Target> target = _target;
            try {
                target->Call(std::forward<Args>(args)...);
            } catch (...) {
                Log::CaughtException(fmt::format("a handler of {}", target->OwnerName()));
            }
        }
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return Owner::Find(_owner) != nullptr; }

    bool IsOwnedBy(const Owner* owner) const { return _owner == owner->GetOwnerId(); }

    template <class T, class Method>
    bool Calls(T* owner, Method method) const {
        const auto* bound = dynamic_cast<const Holder<Method>*>(_target.get());
        return IsOwnedBy(owner) && bound && bound->function == method;
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual std::string_view OwnerName() const = 0;
    };

    template <class Function>
    struct Holder : Target {
        explicit Holder(Function held) : function(std::move(held)) {}

        Function function;
    };

    template <class T, class Function>
    struct Bound final : Holder<Function> {
        Bound(T* target, Function held) : Holder<Function>(std::move(held)), owner(target) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                if constexpr (std::is_invocable_v<Function&, Args...>) {
                    this->function(std::forward<Args>(args)...);
                } else {
                    this->function();
                }
            } else if constexpr (std::is_invocable_v<Function, T*, Args...>) {
                (owner->*this->function)(std::forward<Args>(args)...);
            } else {
                (owner->*this->function)();
            }
        }

        std::string_view OwnerName() const override { return TypeName<T>(); }

        T* owner;
    };

    OwnerId _owner;
    std::shared_ptr<Target> _target;
};
