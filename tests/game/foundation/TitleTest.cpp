/*
 * Checks which state the title screen chooses for a player's progress, and how its buttons scale
 * in and out. The first fixture boots with configuration and creates a round, because the choice
 * also writes a level index there; the second needs just a small scene and runs against the clock.
 */
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/title/MainMenu.h"
#include "game/foundation/title/MainMenuButtons.h"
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
        // Replaces the previous profile, so a reference returned by an earlier call dangles from
        // here on.
        profile = std::make_unique<Profile>("player");
        for (int level = 0; level < levelsWon; ++level) {
            profile->FakeProcessLevelComplete(level);
        }
        if (tutorialDone) {
            profile->SetTutorialComplete("basicGameplay");
        }
        // Set so that a test can see whether choosing the intro clears it.
        profile->NewHouseAdded = true;
        return *profile;
    }

    std::unique_ptr<Profile> profile;
};

TEST_F(Title, APlayerWhoHasNotYetWonALevelStartsWithTheIntroAndTheFirstTutorial) {
    // Either gap is enough to send the player to the intro: no level won, or the tutorial not
    // done. The row {0, true} shows that a finished tutorial is reset as well.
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

    // Levels 0 to 2 are won. While the restaurant is open the next level is 3; once it is locked
    // the index falls back to 2.
    profile->GetHouse(0)->GetRestaurant(0)->State = RestaurantData::RestaurantState::Locked;
    EXPECT_EQ(MainMenu::ChooseFirstState(), "worldHeli");
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, 2);
}

} // namespace

namespace {

class TitleButtons : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
            <Object name="Buttons">
              <MainMenuButtons inDuration="0.3" outDuration="0.2" delayBetween="0.1"/>
              <Object name="A"/><Object name="Off" active="false"/><Object name="B"/><Object name="C"/>
            </Object>)");
    }

    static float ScaleOf(std::string_view name) { return Find(name).LocalScale().x; }
};

TEST_F(TitleButtons, PopInOneAfterAnotherAndShrinkAwayLastFirst) {
    auto& buttons = Find<MainMenuButtons>("Buttons");
    buttons.Show();
    // A starts at 0 s and C at 0.2 s, and each takes 0.3 s, so at 0.35 s A is done and C is
    // halfway through its time.
    Wait(0.35f);
    EXPECT_FLOAT_EQ(ScaleOf("A"), 1);
    EXPECT_LT(ScaleOf("C"), 1) << "the third active one starts 0.2 s later";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf("C"), 1);

    int hidden = 0;
    buttons.Hide({&buttons, [&] { ++hidden; }});
    Wait(0.32f);
    EXPECT_FLOAT_EQ(ScaleOf("C"), 0);
    EXPECT_GT(ScaleOf("A"), ScaleOf("B"));
    EXPECT_GT(ScaleOf("B"), 0);
    // C has gone but B and A are still shrinking, so the callback has to wait for the last of
    // them.
    EXPECT_EQ(hidden, 0);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(ScaleOf("A"), 0);
    EXPECT_EQ(hidden, 1);
}

} // namespace
