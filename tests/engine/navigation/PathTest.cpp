/*
 * Checks path finding over a yard 10 units square with two obstacles, from a request to its answer
 * some frames later. The fixture collects the answers in the order in which they come.
 */
#include "engine/navigation/PathRequester.h"
#include "support/EngineTest.h"

namespace {

class Paths : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
            <Object name="Yard" position="100 0">
              <PathGraph name="Yard" outline="0 0, 10 0, 10 10, 0 10" cellSize="0.25">
                <obstacles>
                  <Hedge>4 0, 5 0, 5 8, 4 8</Hedge>
                  <Fence>8 0, 8.5 0, 8.5 10, 8 10</Fence>
                </obstacles>
              </PathGraph>
            </Object>
            <Object name="Dog"><PathRequester graph="Yard"/></Object>)");
    }

    // The points are in world space. The yard stands at x = 100, so its hedge covers x from 104 to
    // 105 and leaves a way round above y = 8. The fence at 108 runs over the full height and cuts
    // off what lies behind it.
    void Request(Vec2 from, Vec2 to) {
        auto& dog = Find<PathRequester>("Dog");
        dog.RequestPath({from, 0}, {to, 0}, {&dog, [this](const PathResult& path) { answers.push_back(path); }});
    }

    std::vector<PathResult> answers;
};

} // namespace

TEST_F(Paths, OnlyTheLatestRequestIsAnsweredAndGoesTautlyRoundObstacles) {
    Request({101, 1}, {102, 2});
    // Replaces the request before it, which is still waiting and gets no answer at all.
    Request({101, 1}, {107, 1});
    EXPECT_TRUE(answers.empty());
    Step(3);

    ASSERT_EQ(answers.size(), 1u);
    const std::vector<Vec3>& path = answers[0].waypoints;
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), Vec3(101, 1, 0));
    EXPECT_EQ(path.back(), Vec3(107, 1, 0));
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    // The tightest way goes over the hedge's upper corners: from (101, 1) to (104, 8), 1 across,
    // and down to (107, 1), about 15.9 in all. A longer path is allowed some slack, a shorter one
    // would cut through the hedge.
    const float shortest = std::hypot(3.0f, 7.0f) + 1 + std::hypot(2.0f, 7.0f);
    EXPECT_GE(length, shortest - 0.1f);
    EXPECT_LE(length, shortest + 0.75f);
}

TEST_F(Paths, AnEndOffTheGroundMovesOntoItAndNoWayIsAnError) {
    Request({101, 1}, {90, 1});
    // Steps between the requests let each be answered before the next one would replace it.
    Step();
    Request({101, 1}, {109, 1});
    Step();
    Find<PathRequester>("Dog").SetGraphName("Moon");
    Request({101, 1}, {102, 1});
    Step();

    ASSERT_EQ(answers.size(), 3u);
    ASSERT_EQ(answers[0].waypoints.size(), 2u);
    // The goal at x = 90 lies outside, so the path ends at the yard's border, 100, give or take
    // one cell.
    EXPECT_NEAR(answers[0].waypoints.back().x, 100, 0.25f);
    // The second goal is behind the fence, and the third request names a graph that the scene does
    // not have.
    EXPECT_TRUE(!answers[0].error && answers[1].error && answers[2].error);
}
