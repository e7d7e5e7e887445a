#include "engine/scene/Scenes.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "support/PlayTest.h"

namespace {

using TutorialPlay = PlayTest;

} // namespace

TEST_F(TutorialPlay, AStepThatHoldsTheFirstLevelAsItStartsKeepsItsClockStill) {
    // As a first step's "pauseGameplay" does.
    Owner firstStep;
    RestaurantEvents::RestaurantLevelStartedEvent.Subscribe(
        &firstStep, [](RestaurantInit&) { RestaurantEvents::PauseEvent.Raise(); });
    Play("tap Accept \n tap Play \n until IntroVideo/Hint \n tap 960 540 \n onboard \n tap LevelStartMenu/Play \n wait "
         "3");
    const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>();
    ASSERT_TRUE(restaurant);
    EXPECT_TRUE(restaurant->LevelTimeSource()->Paused());
    EXPECT_EQ(restaurant->LevelTimeSource()->Milliseconds(), 0);
}
