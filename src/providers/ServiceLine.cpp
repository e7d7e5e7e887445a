/*
 * Picks the fault that strikes a call and releases a service's answers in order. Answers wait in
 * `_held`, which one routine empties from the front, so a late answer holds up those behind it.
 */
#include "providers/ServiceLine.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

ServiceFault ServiceLine::TakeFault(std::initializer_list<std::string> names) {
    std::vector<std::string> candidates = names;
    candidates.emplace_back(AnyCall);
    for (const std::string& name : candidates) {
        // A used-up fault stays in the map with 0 strikes and is passed over, so `AnyCall` can
        // still strike.
        if (const auto found = _faults.find(name); found != _faults.end() && found->second.times != 0) {
            ServiceFault& fault = found->second;
            if (fault.times != ServiceFault::Always) {
                --fault.times;
            }
            return fault;
        }
    }
    return {};
}

void ServiceLine::Deliver(float delaySeconds, std::function<void()> answer) {
    _held.push_back({Time::RealNowTicks() + Time::ToTicks(delaySeconds), std::move(answer)});
    // Only the answer that finds the queue empty starts the routine. CoRelease pops an answer
    // after running it, so one that calls Deliver meanwhile makes the size 2 and starts no second
    // routine.
    if (_held.size() == 1) {
        Routines::Start(*this, CoRelease());
    }
}

Routine ServiceLine::CoRelease() {
    for (; !_held.empty(); _held.pop_front()) {
        co_await Until([this] { return Time::RealNowTicks() >= _held.front().due; });
        // An answer that throws must not end the line: every later answer would wait behind it for good.
        Guarded("a service's answer", _held.front().answer);
    }
}
