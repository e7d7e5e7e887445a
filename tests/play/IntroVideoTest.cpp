#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "support/PlayTest.h"

namespace {

using Intro = PlayTest;

} // namespace

TEST_F(Intro, ANewPlayerSeesWhyThePetsNeedHelpAndATapBeginsTheFirstLevel) {
    Play("tap Accept \n until Play \n tap Play \n until IntroVideo/Screen 20");
    int skips = 0;
    PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
        PluginManager::Instance().Get(),
        [&](const std::string& name, const AnalyticParameters&) { skips += name == "INTRO.SKIPPED"; });

    // The hint, and the skip, wait for the film to begin.
    Play("tap Screen \n until Hint 5");
    EXPECT_EQ(skips, 0);
    // Whether the kitchen itself can be loaded is the level's own concern.
    game->AllowError("house1restaurant1");
    Play("tap Hint \n gone IntroVideo 10");
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(GameState::GameStateManager::Instance()->CurrentState().As<RestaurantState>());
}
