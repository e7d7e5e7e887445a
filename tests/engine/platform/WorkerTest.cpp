/*
 * Checks the worker, which runs jobs in the background and hands their answers to callbacks on the
 * thread that delivers them. Deliver passes on what is ready, Step does so as part of a frame, and
 * Drain brings in the rest.
 */
#include "engine/platform/Worker.h"

#include "engine/platform/BackgroundWork.h"
#include "support/EngineTest.h"

#include <latch>
#include <numeric>
#include <thread>

class WorkerTest : public EngineTest {
protected:
    Owner owner;
    std::vector<int> answers;
    Callback<const int&> record{&owner, [this](int answer) { answers.push_back(answer); }};
};

TEST_F(WorkerTest, AnswersInOrderWhileJobsAreStillFinishing) {
    std::vector<int> expected(2000);
    std::iota(expected.begin(), expected.end(), 0);
    Worker worker;
    for (const int number : expected) {
        worker.Run([number] { return number; }, record);
    }
    // Some jobs may be done by now, but no callback runs before Deliver is called, so the list
    // needs no lock.
    EXPECT_TRUE(answers.empty());
    while (!BackgroundWork::IsIdle()) {
        BackgroundWork::Deliver();
    }
    EXPECT_EQ(answers, expected);
}

TEST_F(WorkerTest, InAReproducibleRunEachAnswerTakesOneFrame) {
    Worker worker;
    const auto slowJob = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    worker.Run(slowJob, {&owner, [&] {
                             answers.push_back(1);
                             // A job started from within an answer is not answered in the same
                             // frame, however quick it is.
                             worker.Run([] { return 2; }, record);
                         }});
    // The frame waits for the job's 30 milliseconds, so the number of frames does not depend on
    // the speed of the machine.
    Step();
    EXPECT_EQ(answers, std::vector{1});
    Step();
    EXPECT_EQ(answers, (std::vector{1, 2}));
}

TEST_F(WorkerTest, EveryJobRunsThoughOwnersEndAndJobsThrow) {
    std::latch mayBegin(1);
    int saved = 0;
    {
        Worker worker;
        Owner shortLived;
        // Holds the worker, so that the jobs behind it are still queued when their owner and the
        // worker go out of scope.
        worker.Run([&] { mayBegin.wait(); });
        worker.Run([&] { ++saved; }, {&shortLived, [] { ADD_FAILURE() << "The owner has ended"; }});
        worker.Run([]() -> int { throw std::runtime_error("disk full"); }, record);
        worker.Run([&] { return ++saved; }, record);
        BackgroundWork::Deliver();
        // Must come before the block ends. The owner goes first, and then the worker waits for its
        // jobs, which would never finish behind a closed latch.
        mayBegin.count_down();
    }
    // The job of the ended owner has run too, and just its callback was dropped.
    EXPECT_EQ(saved, 2);
    BackgroundWork::Drain();
    // The job that threw gives no answer but an error in the log, and the one after it still runs.
    EXPECT_EQ(answers, std::vector{2});
    EXPECT_TRUE(log.TakeError("disk full"));
}
