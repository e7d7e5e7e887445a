/*
 * Checks how a house sums up its restaurants and crates: levels open, last restaurant open, share
 * of crates collected and completion.
 */
#include "game/data/save/HouseData.h"

#include <gtest/gtest.h>

namespace {

using namespace PlayerData;
using Restaurant = RestaurantData::RestaurantState;
using Crate = CrateData::CrateState;

TEST(HouseDataTest, ProgressCountsOnlyWhatIsOpenOrCollected) {
    HouseData house{
        .Restaurants = {{.State = Restaurant::Available, .LastLevelUnlocked = 4},
                        {.State = Restaurant::Available, .LastLevelUnlocked = 2},
                        {.State = Restaurant::Unavailable, .LastLevelUnlocked = 9}},
        .Crates = {{.State = Crate::Collected}, {.State = Crate::Collected}, {.State = Crate::InProgress}, {}}};
    // The result counts from zero across the open restaurants: 4 and 2 stand for five and three
    // levels, and the last of those eight is 7.
    EXPECT_EQ(house.GetLastLevelUnlocked(), 7);
    EXPECT_EQ(house.GetLastRestaurantUnlocked(), 1);
    EXPECT_FALSE(house.IsHouseComplete());
    EXPECT_FLOAT_EQ(house.GetPercentComplete(), 0.5f);

    house.Restaurants[0].State = Restaurant::Locked;
    house.Restaurants[1].State = Restaurant::Locked;
    EXPECT_EQ(house.GetLastLevelUnlocked(), -1);
    EXPECT_EQ(house.GetLastRestaurantUnlocked(), -1);
    // Keeps the two collected crates; the locked restaurants do not hold completion back.
    house.Crates.resize(2);
    EXPECT_TRUE(house.IsHouseComplete());
}

} // namespace
