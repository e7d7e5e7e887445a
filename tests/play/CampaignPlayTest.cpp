#include "game/data/save/Profile.h"
#include "support/PlayTest.h"

namespace {

using CampaignPlay = PlayTest;

int DaysFed() {
    return PlayerData::Profile::Instance()->DailyRewards().DayNum;
}

// From an empty folder, by taps alone: the first stretch of the whole campaign, with the game quit and started again
// and days going by, on a closed game and an open one.
TEST_F(CampaignPlay, ANewPlayerGoesOnByTapsAloneAcrossRelaunchesAndDays) {
    Play("campaign 2 \n relaunch \n campaign 4 \n clock +1440 \n relaunch \n campaign 8");
    EXPECT_EQ(PlayerData::Profile::Instance()->LevelIndex(), 8);
    EXPECT_EQ(DaysFed(), 1) << "the pets were first fed as the tutorial showed";

    // The next day's meal is ready while the game is open, and no tutorial points to it now.
    Play("clock +1440 \n campaign 9");
    EXPECT_EQ(PlayerData::Profile::Instance()->LevelIndex(), 9);
    EXPECT_EQ(DaysFed(), 2);
}

} // namespace
