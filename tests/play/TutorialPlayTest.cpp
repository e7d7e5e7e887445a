/*
 * Plays the first steps of a new player: a pause raised as the first level starts, and a partner
 * choice broken off by a relaunch. Both tests subscribe a local Owner to a game event before the
 * script step that raises it.
 */
#include "drive/Sight.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/Profile.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "support/PlayTest.h"

namespace {

using TutorialPlay = PlayTest;

} // namespace

TEST_F(TutorialPlay, AStepThatHoldsTheFirstLevelAsItStartsKeepsItsClockStill) {
    // As a first step's "pauseGameplay" does.
    Owner firstStep;
    // The pause comes from inside the started event, so the clock must still read exactly 0 after
    // three seconds; even one frame counted before the pause would show.
    RestaurantEvents::RestaurantLevelStartedEvent.Subscribe(
        &firstStep, [](RestaurantInit&) { RestaurantEvents::PauseEvent.Raise(); });
    Play("tap Accept \n tap Play \n until IntroVideo/Hint \n tap 960 540 \n onboard \n tap LevelStartMenu/Play \n wait "
         "3");
    const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>();
    ASSERT_TRUE(restaurant);
    EXPECT_TRUE(restaurant->LevelTimeSource()->Paused());
    EXPECT_EQ(restaurant->LevelTimeSource()->Milliseconds(), 0);
}

TEST_F(TutorialPlay, APartnerMenuPutAwayBeforeItsLastMessageComesBackToFinish) {
    Play(R"(tap Accept
            tap Play
            until IntroVideo/Hint
            tap 960 540
            until ChooseTutorialCharMenu/Choose
            tap ChooseTutorialCharMenu/Choose/Olivia
            tap ChooseTutorialCharMenu/Sure/Board/Yes
            tap ChooseTutorialCharMenu/PartnerMessage/Continue
            tap ChooseTutorialCharMenu/Nickname/Board/Enter
            until ChooseTutorialCharMenu/NicknameMessage/Continue
            relaunch
            tap Play
            until IntroVideo/Hint
            tap 960 540)");
    int finished = 0;
    Owner listener;
    // Added after the relaunch, so only the second visit is counted, and 1 means that it completed
    // once.
    ChooseTutorialCharMenu::Events::CharacterTutorialCompleteEvent.Subscribe(&listener, [&finished] { ++finished; });
    Play("onboard Monica \n until LevelStartMenu/Play");
    EXPECT_EQ(finished, 1);
    // Olivia was chosen before the relaunch, but the choice made on the second visit is the one
    // kept.
    EXPECT_EQ(PlayerData::Profile::Instance()->TutorialCharacter(), "Monica");

    // The wait gives the partner menu time to appear, should it wrongly come back.
    Play("relaunch \n tap Play \n until IntroVideo/Hint \n tap 960 540 \n until LevelStartMenu/Play \n wait 2");
    EXPECT_FALSE(Sight::Find("ChooseTutorialCharMenu"));
}
