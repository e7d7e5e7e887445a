/*
 * Calls game states directly and checks what they ask for: the scene and bundle to load, an alert,
 * or a switch behind the loading screen. The fixture boots the game and sets a round first, since
 * the scene names are made from its house and restaurant numbers.
 */
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

namespace {

class States : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
        RestaurantRoundInfo& round = RestaurantRoundInfo::Create();
        // Both numbers count from zero, so 0 and 1 lead to House1Restaurant2.
        round.HouseNumber = 0;
        round.RestaurantNumber = 1;
    }
};

TEST_F(States, ALevelAndItsUpgradesComeFromTheBundleOfTheRoundsRestaurant) {
    for (const auto& [state, scene] :
         {std::pair{"states/Restaurant", "House1Restaurant2"}, {"states/Upgrades", "House1Restaurant2Upgrade"}}) {
        SCOPED_TRACE(state);
        GameState::GameStateManager::Instance()->SwitchStateTo(State(state), LoadingModeType::None);
        ASSERT_TRUE(StepUntil(AlertPop::IsShowing)) << "no bundle is there to load from";
        EXPECT_TRUE(log.TakeError("Please initialize AssetBundleManifest"));
        EXPECT_EQ(log.Lines(fmt::format("Loading {} from house1restaurant2 bundle", scene)).size(), 1u);
        // The alert must be gone before the next row, or the wait for it would end at once on the
        // old one.
        AlertPop::Hide();
        Wait(2);
    }
}

TEST_F(States, TheBackKeyAsksToQuitExceptOnTheMapsAndInVideos) {
    for (const auto& [state, asks] : {std::pair{"states/MainMenu", true},
                                      {"states/Map", true},
                                      {"states/Sanctuary", true},
                                      {"states/SanctuarySelector", true},
                                      {"states/WorldMap", false},
                                      {"states/VideoPlayer", false},
                                      {"states/VideoPlayerIntro", false},
                                      {"states/VideoPlayerBaby", false},
                                      {"states/HabitatIntroCutscene", false}}) {
        SCOPED_TRACE(state);
        State(state)->OnBackPressed();
        Step();
        EXPECT_EQ(AlertPop::IsShowing(), asks);
        EXPECT_FALSE(LoadingScreen::Instance()->IsDisplayed());
        AlertPop::Hide();
        Wait(2);
    }
    // This comes after the table because it starts a switch, and the loading screen it leaves up
    // would fail the check made for each row.
    State("states/Upgrades")->OnBackPressed();
    Step();
    EXPECT_TRUE(LoadingScreen::Instance()->IsDisplayed()) << "back to the sanctuary, as there is no world map";
}

} // namespace
