#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <deque>
#include <map>
#include <optional>

/// What goes wrong with a call to a local service.
struct ServiceFault {
    static constexpr int Always = -1;

    /// When not 0 the call is not carried out, and is answered with this HTTP status.
    int httpStatus = 0;
    /// The call is neither carried out nor answered.
    bool silent = false;
    /// The answer, and with it those behind it, comes this much later.
    float delaySeconds = 0;
    /// How many calls it strikes.
    int times = 1;
};

/// The way between the game and a local service, which tests and the play driver can make as bad as a real network.
class ServiceLine final : public Owner {
public:
    static constexpr const char* AnyCall = "*";

    /// Replaces the fault of the calls of this name.
    void Disturb(std::string call, ServiceFault fault) { _faults[std::move(call)] = fault; }
    void Repair() { _faults.clear(); }

    /// Uses up one strike of the first of these names that has a fault, or else of `AnyCall`.
    ServiceFault TakeFault(std::initializer_list<std::string> names);
    /// Calls `answer` after the delay and after all earlier answers; at once when there is nothing to wait for.
    void Deliver(float delaySeconds, std::function<void()> answer);

private:
    struct HeldAnswer {
        Time::Ticks due = 0;
        std::function<void()> answer;
    };

    Routine CoRelease();

    std::map<std::string, ServiceFault> _faults;
    std::deque<HeldAnswer> _held;
};
