#pragma once

#include "engine/core/Names.h"
#include "engine/core/Owner.h"

#include <concepts>
#include <cstddef>
#include <string_view>

namespace detail {
[[noreturn]] void ThrowEmptyRef(std::string_view type);
}

/// How one thing holds another that it does not own. It reads as empty once its target is destroyed, and
/// dereferencing an empty one throws. `T` derives from `Owner`, and need only be complete where the target is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? target->GetOwnerId() : OwnerId()) {}
    Ref(T& target) : _id(target.GetOwnerId()) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _id(other.Id()) {}

    /// Null when empty. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(Owner::Find(_id)); }

    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]] {
            detail::ThrowEmptyRef(TypeName<T>());
        }
        return *target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Owner::Find(_id) != nullptr; }

    /// Empty when the target is not a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    OwnerId Id() const { return _id; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return Owner::Find(a._id) == Owner::Find(b._id); }

private:
    OwnerId _id;
};
