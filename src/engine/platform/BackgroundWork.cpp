/*
 * Tracks work that other threads do and runs its answers in `Deliver`. `Begin` queues a ticket
 * with its answer, the working thread calls `Finish`, and the next `Deliver` takes the entry out.
 * The list itself has no lock; threads share only the ticket's atomics.
 */
#include "engine/platform/BackgroundWork.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <vector>

namespace {

struct PendingWork {
    std::shared_ptr<WorkTicket> ticket;
    std::function<void()> answer;
    std::optional<OwnerId> owner;
};

/// Oldest first.
UntilQuit<std::vector<PendingWork>> pending;

void AbandonOrphans() {
    for (const PendingWork& work : *pending) {
        // The owner is looked up by id, so none is touched after its end. Abandoned work stays
        // listed until it finishes.
        if (work.owner && !Owner::Find(*work.owner)) {
            work.ticket->Abandon();
        }
    }
}

/// Looks at the newest work first: once a thread's later job is seen finished its earlier ones are too, so a job that
/// finishes during the walk cannot overtake them.
std::vector<PendingWork> TakeFinishedNewestFirst() {
    std::vector<PendingWork> finished;
    for (auto work = pending->end(); work != pending->begin();) {
        if ((--work)->ticket->IsFinished()) {
            finished.push_back(std::move(*work));
            // `erase` returns the entry after the gap, already visited, so the next decrement
            // reaches a new one.
            work = pending->erase(work);
        }
    }
    return finished;
}

} // namespace

void WorkTicket::Finish() {
    _finished = true;
    _finished.notify_all();
}

std::shared_ptr<WorkTicket> BackgroundWork::Begin(std::function<void()> answer, const Owner* owner) {
    auto ticket = std::make_shared<WorkTicket>();
    pending->push_back({ticket, std::move(answer), owner ? std::optional(owner->GetOwnerId()) : std::nullopt});
    return ticket;
}

void BackgroundWork::Deliver() {
    AbandonOrphans();
    // Popping from the back of a newest-first list answers the oldest first. The list is separate
    // from `pending`, so answers may begin new work.
    for (std::vector<PendingWork> finished = TakeFinishedNewestFirst(); !finished.empty(); finished.pop_back()) {
        Guarded("an answer to background work", finished.back().answer);
    }
}

void BackgroundWork::WaitUntilFinished() {
    AbandonOrphans();
    for (const PendingWork& work : *pending) {
        work.ticket->_finished.wait(false);
    }
}

void BackgroundWork::Drain() {
    while (!IsIdle()) {
        WaitUntilFinished();
        Deliver();
    }
}

bool BackgroundWork::IsIdle() {
    return pending->empty();
}
