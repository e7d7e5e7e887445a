/*
 * Checks that an answer which throws does not stop a ServiceLine: the error is logged, and answers
 * queued behind it or delivered later still arrive in order.
 */
#include "providers/ServiceLine.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using ServiceLineTest = EngineTest;

TEST_F(ServiceLineTest, AnAnswerThatThrowsIsLoggedAndTheAnswersBehindItStillCome) {
    ServiceLine line;
    std::vector<int> answered;
    line.Deliver(0, [] { throw std::runtime_error("unreadable file"); });
    line.Deliver(0, [&answered] { answered.push_back(1); });
    // The second answer can only run once the throwing one ahead of it has been dealt with.
    ASSERT_TRUE(StepUntil([&answered] { return !answered.empty(); }));
    EXPECT_TRUE(log.TakeError("unreadable file"));

    // The line goes on answering later calls too.
    line.Deliver(0.5F, [&answered] { answered.push_back(2); });
    ASSERT_TRUE(StepUntil([&answered] { return answered.size() == 2; }));
    EXPECT_THAT(answered, testing::ElementsAre(1, 2));
}

} // namespace
