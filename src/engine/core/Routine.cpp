/*
 * Keeps the started routines in one shared list and resumes each when its wait is over. `Launch`
 * adds a routine and runs it to its first wait; `Update` and `EndFrame` then poll the list in
 * order. Each entry holds a chain of coroutine frames, of which only the innermost is resumed.
 * Stopping a routine or losing its host only makes `IsDone` true; the entry stays in the list
 * until `ReleaseEnded` frees it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Statics.h"

#include <vector>

/// A started routine, with the chain of routines that it is awaiting.
class RunningRoutine {
public:
    enum class Phase { Update, EndOfFrame };

    RunningRoutine(const Owner* host, Routine routine) : _routine(std::move(routine)) {
        _chain.push_back(Routines::FrameOf(_routine));
        if (host) {
            _host = host->GetOwnerId();
            _epoch = Routines::EpochOf(*host);
        }
    }

    bool IsDone() const { return _stopped || _chain.empty() || HasLostHost() || HasLostOwner(_chain.front()); }
    void Stop() { _stopped = true; }

    /// Runs up to the next wait.
    void Resume() {
        while (!IsDone()) {
            const Frame frame = _chain.back();
            if (!HasLostOwner(frame)) {
                frame.promise().wait = {};
                frame.resume();
            }
            // The owner is looked up again because the frame's own code may have ended it. A frame
            // that threw is done as well, so the routine that awaited it goes on in the next turn
            // of the loop.
            if (frame.done() || HasLostOwner(frame)) {
                _chain.pop_back();
            } else if (const Routine* inner = frame.promise().wait.inner) {
                _chain.push_back(Routines::FrameOf(*inner));
            } else {
                return;
            }
        }
    }

    void Poll(Phase phase) {
        // `IsDone` must come first: it guarantees a chain that is not empty and whose first frame
        // still has its owner, and `IsWaitOver` relies on both.
        if (!IsDone() && IsWaitOver(phase)) {
            Resume();
        }
    }

private:
    using Frame = std::coroutine_handle<Routine::Promise>;

    static bool HasLostOwner(Frame frame) {
        const OwnerId owner = frame.promise().owner;
        // An unset id has generation 0 while slots start at 1, so it means no owner rather than a
        // lost one.
        return owner != OwnerId() && !Owner::Find(owner);
    }

    bool HasLostHost() const {
        const Owner* host = Owner::Find(_host);
        // `StopAll` only raises the host's epoch: routines that noted 0 are lost once it is 1, and
        // those started later note 1. Without a host the unset id keeps this false.
        return host ? Routines::EpochOf(*host) != _epoch : _host != OwnerId();
    }

    /// Also true when an awaited routine ended early, which leaves the one that awaited it to go on.
    bool IsWaitOver(Phase phase) {
        if (const auto lost = std::ranges::find_if(_chain, HasLostOwner); lost != _chain.end()) {
            // Drops the lost frame and all those inside it, which leaves the routine that awaited
            // it as the last one, ready to be resumed.
            _chain.erase(lost, _chain.end());
            return true;
        }
        const Routine::Promise& promise = _chain.back().promise();
        if (promise.wait.endOfFrame || phase == Phase::EndOfFrame) {
            // An end-of-frame wait is over only in that phase, and a condition is tested only in
            // the update phase.
            return promise.wait.endOfFrame && phase == Phase::EndOfFrame;
        }
        try {
            return promise.wait.condition.isDone(promise.wait.condition.state);
        } catch (...) {
            promise.LogException();
            // The frame counts as ended, although it is still suspended. `Resume` goes on with the
            // one that awaited it, or finds the chain empty and the routine done.
            _chain.pop_back();
            return true;
        }
    }

    Routine _routine;
    /// Outermost first. Each frame owns the next one, as the temporary that it awaits.
    std::vector<Frame> _chain;
    OwnerId _host;
    std::uint32_t _epoch = 0;
    bool _stopped = false;
};

namespace {

UntilQuit<std::vector<std::shared_ptr<RunningRoutine>>> running;

void PollAll(RunningRoutine::Phase phase) {
    // Routines that start on the way have just had their turn.
    for (std::size_t i = 0, count = running->size(); i < count; ++i) {
        (*running)[i]->Poll(phase);
    }
}

Routine CoCallAfter(float seconds, Callback<> callback) {
    const Seconds delay(seconds);
    co_await Until([&] { return delay.IsDone() || !callback; });
    callback();
}

} // namespace

void Routine::Promise::LogException() const {
    Log::CaughtException(fmt::format("a routine of {}", name));
}

bool RoutineHandle::IsDone() const {
    const auto routine = _routine.lock();
    return !routine || routine->IsDone();
}

void RoutineHandle::Stop() {
    if (const auto routine = _routine.lock()) {
        routine->Stop();
    }
}

RoutineHandle Routines::Start(Owner& host, Routine routine) {
    return Launch(&host, std::move(routine));
}

RoutineHandle Routines::CallAfter(float seconds, Callback<> callback) {
    return Launch(nullptr, CoCallAfter(seconds, std::move(callback)));
}

RoutineHandle Routines::Launch(const Owner* host, Routine routine) {
    const auto started = std::make_shared<RunningRoutine>(host, std::move(routine));
    // Listed before it runs, so routines that it starts on the way come after it.
    running->push_back(started);
    started->Resume();

    RoutineHandle handle;
    handle._routine = started;
    return handle;
}

void Routines::StopAll(Owner& host) {
    ++host._routineEpoch;
}

void Routines::Update() {
    PollAll(RunningRoutine::Phase::Update);
}

void Routines::EndFrame() {
    PollAll(RunningRoutine::Phase::EndOfFrame);
}

void Routines::ReleaseEnded() {
    // Freeing a routine destroys its locals, which may start others; so the list is not walked by iterator.
    for (std::size_t i = 0; i < running->size(); ++i) {
        if ((*running)[i]->IsDone()) {
            // Moving it out empties the entry before the frame is destroyed at the end of this
            // scope. The size is read anew each turn, so routines started by that are looked at
            // too.
            const std::shared_ptr<RunningRoutine> ended = std::move((*running)[i]);
        }
    }
    std::erase(*running, nullptr);
}
