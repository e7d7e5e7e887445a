#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

/// Tells its subscribers, in the order in which they joined, that something happened. A subscription ends with its
/// owner, so there is no need to leave in `OnDestroy`. A handler may raise, join, leave or destroy the event: each
/// raise calls those who were subscribed when it began and are still alive. Raising does not allocate.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribing twice means being called twice.
    void Subscribe(Callback<Args...> callback) { Edit().push_back(std::move(callback)); }

    template <std::derived_from<Owner> T, class Function>
    void Subscribe(T* owner, Function function) {
        Subscribe({owner, std::move(function)});
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Owner* owner) {
        std::erase_if(Edit(), [owner](const Callback<Args...>& each) { return each.IsOwnedBy(owner); });
    }

    /// Ends the newest subscription of this method, if there is one.
    template <std::derived_from<Owner> T, class Method>
    void Unsubscribe(T* owner, Method method) {
        List& list = Edit();
        const auto newest =
            std::find_if(list.rbegin(), list.rend(), [&](const auto& each) { return each.Calls(owner, method); });
        if (newest != list.rend()) {
            list.erase(std::next(newest).base());
        }
    }

    void Clear() { _subscribers.reset(); }

    bool HasSubscribers() const {
        return _subscribers && std::ranges::any_of(*_subscribers, [](const auto& each) { return bool(each); });
    }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = _subscribers) {
            for (const Callback<Args...>& subscriber : *snapshot) {
                subscriber(args...);
            }
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    /// The list to change: a copy when a raise is walking the present one.
    List& Edit() {
        if (_subscribers.use_count() != 1) {
            _subscribers = _subscribers ? std::make_shared<List>(*_subscribers) : std::make_shared<List>();
        }
        std::erase_if(*_subscribers, [](const Callback<Args...>& each) { return !each; });
        return *_subscribers;
    }

    std::shared_ptr<List> _subscribers;
};
