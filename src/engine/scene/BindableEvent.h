#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

struct HandlerInfo;

/// A declared handler that content has tied to an event.
struct Binding {
    void Call(std::string_view eventArgument) const;

    Ref<Owner> target;
    const HandlerInfo* handler = nullptr;
    /// Given in place of the event's own argument.
    std::optional<std::string> argument;
};

/// An event that can be a declared field. What content binds to it is called before the subscribers, and is cloned
/// with the component:
///
///     onClick="NoticeMenu.OnBackPressed"          the nearest component of that class, here or above, else anywhere
///     onClick="Tabs:TabBar.Select(2); Hint:Object.SetActive(false)"       on the objects named, with arguments
///
/// A handler that is given no argument there receives the event's, if that is one number, flag or text.
template <class... Args>
class BindableEvent : public Event<Args...> {
public:
    static constexpr bool PassesArgument =
        sizeof...(Args) == 1 && ((std::is_arithmetic_v<Args> || std::is_convertible_v<Args, std::string_view>) && ...);

    bool HasSubscribers() const { return !bindings.empty() || Event<Args...>::HasSubscribers(); }

    void Raise(Args... args) const {
        for (const Binding& binding : bindings) {
            if constexpr (PassesArgument) {
                binding.Call(fmt::format("{}", args...));
            } else {
                binding.Call({});
            }
        }
        Event<Args...>::Raise(args...);
    }

    std::vector<Binding> bindings;
};
