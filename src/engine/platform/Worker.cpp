/*
 * Runs queued jobs on one thread and reports the end of each through a ticket that was taken when
 * the job was queued. The thread sleeps until there is a job or a stop request, and works off what
 * is left before it ends.
 */
#include "engine/platform/Worker.h"

#include "engine/platform/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class Worker::Thread {
public:
    struct Job {
        std::function<void()> run;
        std::shared_ptr<WorkTicket> ticket;
    };

    void Add(Job job) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        _jobAdded.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        while (std::optional<Job> job = NextJob(stop)) {
            Guarded("a background job", job->run);
            // Frees what the job captured while still on this thread, before the ticket is
            // finished.
            job->run = nullptr;
            job->ticket->Finish();
        }
    }

    /// None only when asked to stop with no job left.
    std::optional<Job> NextJob(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // The wait gives the predicate's value even after a stop request, so jobs still queued are
        // handed out before the loop ends.
        if (!_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            return std::nullopt;
        }
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<Job> _jobs;
    // Last, so that it starts after the members above and is joined before they go.
    std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

Worker::Worker() : _thread(std::make_unique<Thread>()) {}

Worker::~Worker() = default;

void Worker::Run(std::function<void()> job, Callback<> done) {
    // Shared by the job and its answer. It stays false if the job throws, and the answer then
    // leaves `done` uncalled.
    auto succeeded = std::make_shared<bool>(false);
    Enqueue(
        [succeeded, job = std::move(job)] {
            job();
            *succeeded = true;
        },
        [succeeded, done = std::move(done)] {
            if (*succeeded) {
                done();
            }
        });
}

void Worker::Enqueue(std::function<void()> job, std::function<void()> answer) {
    _thread->Add({std::move(job), BackgroundWork::Begin(std::move(answer))});
}
