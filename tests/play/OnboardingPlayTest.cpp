#include "game/data/save/Profile.h"
#include "support/PlayTest.h"

namespace {

using FirstMeeting = PlayTest;

} // namespace

TEST_F(FirstMeeting, ANewPlayerLeftHalfwayStartsAgainAndOnceThroughIsNeverAskedAgain) {
    Play(R"(
        tap Accept
        tap Play
        until IntroVideo/Hint
        tap 960 540
        tap ChooseTutorialCharMenu/Choose/Olivia
        tap ChooseTutorialCharMenu/Sure/Board/Yes
        relaunch
        tap Play
        until IntroVideo/Hint
        tap 960 540
        onboard Monica
        back
        gone LevelStartMenu)");
    EXPECT_EQ(PlayerData::Profile::Instance()->TutorialCharacter(), "Monica");
    EXPECT_EQ(PlayerData::Profile::Instance()->AvatarDataInfo().NickName, "Chef");

    // The back key started the level, and a relaunch before it is won comes back to its start menu alone.
    Play(R"(
        relaunch
        tap Play
        until IntroVideo/Hint
        tap 960 540
        tap LevelStartMenu/Play
        gone LevelStartMenu)");
}
