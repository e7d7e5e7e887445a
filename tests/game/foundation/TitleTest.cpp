#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/title/MainMenu.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

namespace {

using PlayerData::Profile;
using PlayerData::RestaurantData;

class Title : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
        ASSERT_TRUE(StepUntil([] { return ConfigPlugin::Current(); }));
        RestaurantRoundInfo::Create();
    }

    /// A player who has won so many levels, with or without the first tutorial behind them.
    Profile& Player(int levelsWon, bool tutorialDone) {
        profile = std::make_unique<Profile>("player");
        for (int level = 0; level < levelsWon; ++level) {
            profile->FakeProcessLevelComplete(level);
        }
        if (tutorialDone) {
            profile->SetTutorialComplete("basicGameplay");
        }
        profile->NewHouseAdded = true;
        return *profile;
    }

    std::unique_ptr<Profile> profile;
};

TEST_F(Title, APlayerWhoHasNotYetWonALevelStartsWithTheIntroAndTheFirstTutorial) {
    for (const auto& [levelsWon, tutorialDone] : {std::pair{0, false}, {0, true}, {2, false}}) {
        SCOPED_TRACE(levelsWon);
        const Profile& player = Player(levelsWon, tutorialDone);
        EXPECT_EQ(MainMenu::ChooseFirstState(), "videoNormal");
        EXPECT_FALSE(player.IsTutorialComplete("basicGameplay") || player.NewHouseAdded);
    }
}

TEST_F(Title, AReturningPlayerGoesOnFromTheirLevelOrTheLastOneThatIsOpen) {
    Player(3, true).GetHouse(0)->GetRestaurant(0)->State = RestaurantData::RestaurantState::Available;
    profile->NewHouseAdded = false;
    EXPECT_EQ(MainMenu::ChooseFirstState(), "worldHeli");
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, 3);

    profile->GetHouse(0)->GetRestaurant(0)->State = RestaurantData::RestaurantState::Locked;
    EXPECT_EQ(MainMenu::ChooseFirstState(), "worldHeli");
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, 2);
}

} // namespace
