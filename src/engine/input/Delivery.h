#pragma once

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <vector>

// How an event reaches the components that implement a handler interface. Game code may pass events on with these:
//
//     DeliverUpward(hit.object, &PointerClickHandler::OnPointerClick, event);
//
// Only active and enabled components count as handlers, and an empty object has none.

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
bool HasHandler(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& each) { return AsHandler<Handler>(*each); });
}

/// The nearest object from `start` upward that has such a handler.
template <class Handler>
Ref<Object> FindHandler(Ref<Object> start) {
    while (start && !HasHandler<Handler>(*start)) {
        start = start->Parent();
    }
    return start;
}

/// The object that takes a press on `hit`: the nearest that hears the down, or else the click, or else the up.
Ref<Object> FindPressTarget(Ref<Object> hit);

/// Calls `visit(Handler&)` for each handler on this one object. An exception ends only the call that it came from.
template <class Handler, class Visit>
void ForEachHandler(Ref<Object> object, Visit&& visit) {
    if (!object) {
        return;
    }
    // A handler may add and remove components, so this walks a copy of the list, kept on the stack.
    std::array<std::byte, 16 * sizeof(Component*)> storage;
    std::pmr::monotonic_buffer_resource memory(storage.data(), storage.size());
    std::pmr::vector<Component*> components(object->Components().size(), &memory);
    std::ranges::transform(object->Components(), components.begin(), [](const auto& each) { return each.get(); });

    for (Component* component : components) {
        if (Handler* handler = AsHandler<Handler>(*component)) {
            Guarded(TypeName<Handler>(), [&] { visit(*handler); });
        }
    }
}

/// Calls the hook on each handler of this one object.
template <class Handler, class... Parameters, class... Args>
void Deliver(Ref<Object> object, void (Handler::*hook)(Parameters...), Args&&... args) {
    ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*hook)(args...); });
}

/// Delivers to the nearest object from `start` upward that has such a handler, and answers that object.
template <class Handler, class... Parameters, class... Args>
Ref<Object> DeliverUpward(Ref<Object> start, void (Handler::*hook)(Parameters...), Args&&... args) {
    const Ref<Object> target = FindHandler<Handler>(start);
    Deliver(target, hook, args...);
    return target;
}
