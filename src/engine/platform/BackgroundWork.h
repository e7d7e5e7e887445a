#pragma once

#include "engine/core/Owner.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/// All that the main thread and another one share about a piece of work.
class WorkTicket {
public:
    /// For the working thread. What it wrote before this call is safe to read from the answer.
    void Finish();
    bool IsFinished() const { return _finished; }

    /// Nobody is waiting any more, so work that only fetches something may finish early.
    void Abandon() { _abandoned = true; }
    bool IsAbandoned() const { return _abandoned; }

private:
    friend class BackgroundWork;

    std::atomic<bool> _finished = false;
    std::atomic<bool> _abandoned = false;
};

/// Keeps track of what other threads are doing for the main thread, and hands their answers over between frames.
/// Most code wants `Worker` or `HttpClient`, which stand on this. Main thread only.
class BackgroundWork {
public:
    /// Calls `answer` from the first `Deliver` after the ticket is finished. The ticket is abandoned when `owner` ends.
    static std::shared_ptr<WorkTicket> Begin(std::function<void()> answer, const Owner* owner = nullptr);

    /// Answers the finished work, in the order in which it was begun. The engine does this once a frame.
    static void Deliver();
    /// Blocks until all work begun so far is finished. Done before each `Deliver`, it makes every answer take
    /// exactly one frame, however fast the machine is.
    static void WaitUntilFinished();
    /// Waits and delivers until nothing is left, including work that the answers begin.
    static void Drain();
    static bool IsIdle();
};
