/*
 * Tests how an achievement turns increments and percentages into a count, a progress and a
 * completion flag.
 */
#include "game/progression/achievements/AchievementSO.h"

#include <gtest/gtest.h>

namespace {

TEST(AchievementSO, ItsOwnReckoningCompletesExactlyAtTheAmountAndRoundsHalvesToEven) {
    AchievementSO achievement;
    achievement.AmountRequired = 4;
    achievement.Increment();
    achievement.Increment(2);
    EXPECT_EQ(achievement.Count, 3);
    EXPECT_FLOAT_EQ(achievement.Progress, 0.75f);
    EXPECT_FALSE(achievement.Complete);
    achievement.Increment();
    EXPECT_TRUE(achievement.Complete);
    achievement.Increment();
    EXPECT_FALSE(achievement.Complete) << "past the amount is not exactly complete";

    struct Case {
        float percent;
        int count;
    };
    // Times the amount of 4 these give 0.5, 1.5, 2.5 and 2.8, hence counts of 0, 2, 2 and 3; the
    // progress keeps the percentage given rather than the rounded share.
    for (const Case& each : {Case{0.125f, 0}, Case{0.375f, 2}, Case{0.625f, 2}, Case{0.7f, 3}}) {
        achievement.SetProgress(each.percent, false);
        EXPECT_EQ(achievement.Count, each.count) << each.percent;
        EXPECT_FLOAT_EQ(achievement.Progress, each.percent);
    }
    achievement.SetComplete();
    EXPECT_EQ(achievement.Count, 4);
    EXPECT_TRUE(achievement.Complete);
}

} // namespace
