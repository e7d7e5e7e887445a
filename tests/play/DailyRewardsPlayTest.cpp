/*
 * Plays the feeding of the pets from a prepared save and checks when its prize of five chef hats
 * is paid. Arrive edits the save and relaunches, and each test then opens the panel, feeds, waits
 * for the reveal and taps to collect. The tests differ in what comes between the feeding and the
 * collecting: a relaunch, the tutorial's speech, or a line spoken over the reveal.
 */
#include "game/data/save/Profile.h"
#include "game/foundation/narration/NarrationList.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "support/PlayTest.h"

namespace {

/// A player with seven levels won, shown round already, where the pets need feeding.
class DailyRewardsPlay : public PlayTest {
protected:
    /// With the daily reward's own tutorial still to come, or done.
    void Arrive(bool taughtToFeed) {
        // The edits come before the relaunch, so that the game starts from them. The inserted text
        // brings its own comma, which keeps the tutorial list well formed whether or not
        // "dailyReward" is in it.
        Play(fmt::format(R"(tap Accept
                tap Play
                until IntroVideo/Hint
                userdata levelIndex 7
                userdata maxLevelBeat 6
                userdata Tutorials ["basicGameplay","sanctuaryIntro","sanctuaryIntroAgain","firstStyle","firstRescue","firstRescueAgain"{}]
                relaunch
                tap Play
                until SanctuaryUI/Play
                wait 3)",
                         taughtToFeed ? R"(,"dailyReward")" : ""));
    }
};

} // namespace

// The first run is left at the reveal, before the tap that collects. The second run has to offer
// the same feeding again, and both together must pay 5 hats, not 0 or 10.
TEST_F(DailyRewardsPlay, ARelaunchBetweenFeedingAndCollectingKeepsTheDaysPrize) {
    Arrive(true);
    const int hats = PlayerData::Profile::Instance()->PremiumMoney();
    Play(R"(tap DailyRewardsButton
            tap DailyRewards/Panel/Page/Feed
            until DailyRewards/Panel/Reveal
            relaunch
            tap Play
            until SanctuaryUI/Play
            wait 3
            tap DailyRewardsButton
            tap DailyRewards/Panel/Page/Feed
            wait 1.5
            tap 300 600
            gone DailyRewards
            wait 1)");
    // This reference is used just up to the next relaunch; the checks after that one ask for the
    // instance again.
    const PlayerData::Profile& player = *PlayerData::Profile::Instance();
    EXPECT_EQ(player.PremiumMoney(), hats + 5);
    Play(R"(relaunch
            tap Play
            until SanctuaryUI/Play
            wait 3
            tap DailyRewardsButton
            until DailyRewards/Panel/Page/Today
            back
            gone DailyRewards)");
    EXPECT_EQ(PlayerData::Profile::Instance()->DailyRewards().DayNum, 1) << "the collected day was saved";
    // A default DateTime stands for no lock, so a later one shows that the lock was saved along
    // with the day.
    EXPECT_GT(PlayerData::Profile::Instance()->DailyRewards().LockedUntil, DateTime());
}

// The feed button is tapped while the tutorial's bubble is up, without dismissing it first. The
// prize must still be paid and the tutorial still be counted as done.
TEST_F(DailyRewardsPlay, AFirstFeedingCanBeDoneWhileTheTutorialSpeaks) {
    Arrive(false);
    const int hats = PlayerData::Profile::Instance()->PremiumMoney();
    Play(R"(tap DailyRewardsButton
            until Narration/TutorialDialogSide/Bubble
            tap DailyRewards/Panel/Page/Feed
            until DailyRewards/Panel/Reveal
            wait 1.5
            tap 900 200
            gone DailyRewards)");
    EXPECT_EQ(PlayerData::Profile::Instance()->PremiumMoney(), hats + 5);
    EXPECT_TRUE(PlayerData::Profile::Instance()->IsTutorialComplete("dailyReward"));
}

TEST_F(DailyRewardsPlay, ATapThatMovesOnALineOverTheRevealLeavesThePrizeToCollect) {
    Arrive(true);
    Play(R"(tap DailyRewardsButton
            tap DailyRewards/Panel/Page/Feed
            until DailyRewards/Panel/Reveal
            wait 1.5)");
    // Counted after the feeding and before any tap on the reveal, so the later checks show which
    // tap paid.
    const int hats = PlayerData::Profile::Instance()->PremiumMoney();
    // As a tutorial that begins meanwhile would speak.
    NarrationList line;
    line.Add({"", "Happy", "What a feast!"});
    TutorialSystem::Instance()->ShowNarrative(line, "TutorialDialogTop");
    Play("tap TutorialDialogTop/Bubble/Continue \n gone TutorialDialogTop/Bubble");
    // The tap that moved the line on must not reach the reveal beneath it, or the hats would
    // already be paid here.
    EXPECT_EQ(PlayerData::Profile::Instance()->PremiumMoney(), hats);
    Play("wait 0.5 \n tap 900 200 \n gone DailyRewards");
    EXPECT_EQ(PlayerData::Profile::Instance()->PremiumMoney(), hats + 5);
}
