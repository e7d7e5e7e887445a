#pragma once

#include "engine/scene/Component.h"

// The UI asks an object's components by interface, in every frame; these do so without building a list.

/// Calls `visit(T&)` for each enabled component that is a `T`.
template <class T, class Visit>
void ForEachEnabled(const Object& object, Visit&& visit) {
    for (const auto& component : object.Components()) {
        if (T* match = component->IsEnabled() ? dynamic_cast<T*>(&*component) : nullptr) {
            visit(*match);
        }
    }
}

/// The first enabled component that is a `T`, or null.
template <class T>
T* FindEnabled(const Object& object) {
    T* first = nullptr;
    ForEachEnabled<T>(object, [&first](T& match) { first = first ? first : &match; });
    return first;
}
