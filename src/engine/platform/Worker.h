#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

/// A thread that runs jobs one after another, so that slow work never costs a frame. Answers reach their owners on
/// the main thread, in the order of the jobs, and never inside `Run`.
///
/// Every job runs, even when the owner of its answer has ended, and the destructor waits for the last of them. A job
/// may touch no object, `Ref`, `Callback` or engine service but the log. One that throws is logged and not answered.
class Worker {
public:
    Worker();
    ~Worker();

    void Run(std::function<void()> job, Callback<> done = {});

    /// Hands what the job returns to `answer`.
    template <class Job, class Result = std::invoke_result_t<Job&>>
        requires(!std::is_void_v<Result>)
    void Run(Job job, std::type_identity_t<Callback<const Result&>> answer) {
        auto result = std::make_shared<std::optional<Result>>();
        Enqueue([result, job = std::move(job)]() mutable { result->emplace(job()); },
                [result, answer = std::move(answer)] {
                    if (*result) {
                        answer(**result);
                    }
                });
    }

private:
    class Thread;

    void Enqueue(std::function<void()> job, std::function<void()> answer);

    std::unique_ptr<Thread> _thread;
};
