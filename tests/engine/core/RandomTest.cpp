/*
 * Checks the spread of Random's draws and where its seed comes from. A seeded engine gives the
 * same draws after each launch, while engines without a seed differ.
 */
#include "engine/core/Random.h"

#include "support/EngineTest.h"

#include <climits>
#include <set>

using RandomTest = EngineTest;

TEST_F(RandomTest, DrawsFillTheirRangeEvenly) {
    constexpr int Draws = 6000;
    Random random(7);
    std::map<int, int> counts;
    std::set<std::string> orders;
    double sum = 0;
    for (int i = 0; i < Draws; ++i) {
        // The upper bound is excluded, so three values share 6000 draws. The tolerance of 150 is
        // about four standard deviations.
        ++counts[random.Range(-1, 2)];
        sum += random.Range(2.0f, 4.0f) + random.Fraction();
        std::string order = "abc";
        random.Shuffle(order);
        orders.insert(order);
    }
    for (const int value : {-1, 0, 1}) {
        EXPECT_NEAR(counts[value], Draws / 3.0, 150);
    }
    EXPECT_EQ(counts.size(), 3u);
    // The means are 3 for the range and 0.5 for the fraction.
    EXPECT_NEAR(sum / Draws, 3.5, 0.05);
    // Three letters have six orders.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_NE(random.Range(INT_MIN, INT_MAX), random.Range(INT_MIN, INT_MAX));
}

TEST_F(RandomTest, OnlyAFixedSeedRepeatsARun) {
    const std::uint64_t first = Random().Bits();
    Launch();
    EXPECT_EQ(Random().Bits(), first);

    Quit();
    const auto drawUnseeded = [] {
        const Engine unseeded({});
        return Random().Bits();
    };
    EXPECT_NE(drawUnseeded(), drawUnseeded());
}
