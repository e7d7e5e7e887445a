#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "support/PlayTest.h"

namespace {

using Intro = PlayTest;

} // namespace

TEST_F(Intro, ANewPlayerSeesTheValleysStoryAndATapBeginsTheFirstLevel) {
    Play("tap Accept \n until Play \n tap Play \n until IntroVideo/Screen 20");
    int skips = 0;
    PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
        PluginManager::Instance().Get(),
        [&](const std::string& name, const AnalyticParameters&) { skips += name == "INTRO.SKIPPED"; });

    // The hint, and the skip, wait for the film to begin.
    Play("tap Screen \n until Hint 5");
    EXPECT_EQ(skips, 0);
    Play("tap Hint \n gone IntroVideo 10 \n until LevelStartMenu 20");
    EXPECT_EQ(skips, 1);
}
