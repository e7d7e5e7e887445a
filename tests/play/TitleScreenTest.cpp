/*
 * Follows the title screen from the consent pop-up into the game and checks that the services
 * start one at a time. The evidence is the log: ServicesInOrder holds the expected sequence, and
 * StartLines turns its beginning into the lines that should have been written by a given moment.
 * Further tests switch states behind the loading screen, reset the game, damage a saved value and
 * let the configuration fail. Subscriptions and captures are set up before the step that they
 * observe.
 */
#include "drive/Sight.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/MainMenuState.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;

// The counts given to StartLines are positions in this list: 2 ends at GDPR, 3 at Config and 7 at
// PlayFab. A service added or moved near the front shifts them.
const std::vector<std::string> ServicesInOrder = {
    "Tweening", "GDPR",      "Config", "Analytics", "Facebook", "Apple",        "PlayFab",       "Swrve",
    "Firebase", "AppsFlyer", "Ads",    "Fyber",     "IAPStore", "GameServices", "Notifications",
};

/// "INIT PLUGIN" and "INITTED PLUGIN" for each of the first services, strictly by turns.
std::vector<std::string> StartLines(std::size_t count, bool lastFinished) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back("INIT PLUGIN: " + ServicesInOrder[i]);
        // Without lastFinished the last service has begun but not ended. StartLines(2, false)
        // gives INIT Tweening, INITTED Tweening, INIT GDPR.
        if (i + 1 < count || lastFinished) {
            lines.push_back("INITTED PLUGIN: " + ServicesInOrder[i]);
        }
    }
    return lines;
}

using TitleScreen = PlayTest;

TEST_F(TitleScreen, ANewPlayerConsentsTapsPlayAndLeavesOnceEveryServiceHasStarted) {
    Play("until Accept");
    // GDPR has begun and stays unfinished while the consent is open, which holds back Config and
    // all that follow.
    EXPECT_THAT(log.Lines("PLUGIN"), ElementsAreArray(StartLines(2, false)));

    // The back end starts only once Play has been tapped; the two social logins are offered beside it.
    Play("tap Accept \n until Play \n until LogIn \n until SignIn");
    EXPECT_THAT(log.Lines("PLUGIN"), ElementsAreArray(StartLines(7, false)));
    EXPECT_EQ(PluginManager::Status(), "Opening your sanctuary…");

    bool started = false;
    // Subscribed before Play is tapped, so that the event cannot pass unheard. The handler writes
    // to a local variable, which the wait below reads.
    PluginManager::Instance()->AllPluginsInittedEvent.Subscribe(PluginManager::Instance().Get(),
                                                                [&] { started = true; });
    Play("tap Play");
    ASSERT_TRUE(game->StepUntil([&] { return started; }));
    EXPECT_THAT(log.Lines("PLUGIN"), ElementsAreArray(StartLines(ServicesInOrder.size(), true)));

    // Two seconds to take in the title, then on to the intro, behind the leaves.
    game->Wait(1.9f);
    // The two waits enclose the two-second mark: still hidden after 1.9, displayed by 2.1.
    EXPECT_FALSE(LoadingScreen::Instance()->IsDisplayed());
    game->Wait(0.2f);
    EXPECT_TRUE(LoadingScreen::Instance()->IsDisplayed());
    // The fallback of 1 differs from the expected 0, so a value that was never stored fails here.
    EXPECT_EQ(Preferences::GetInt("AutoSpendStars", 1), 0);
    Play("until IntroVideo/Hint");
}

TEST_F(TitleScreen, TheBackKeyGoesToTheConsentAloneAndThenAsksWhetherToQuit) {
    Play("until Accept \n wait 1 \n back \n wait 1 \n gone Alert 0 \n until Accept 0");
    Play("tap Accept \n until Play \n back \n until Alert");
    EXPECT_THAT(Sight::Tree(), testing::HasSubstr("Leaving already?"));
    Play("wait 0.5 \n tap Buttons/Second \n gone Alert \n tap Play \n gone Play");
    EXPECT_TRUE(game->IsRunning());
}

TEST_F(TitleScreen, StatesSwitchBehindEachLookAndAResetStartsOverWithoutAskingAgain) {
    Play("tap Accept \n until Play");
    // Gives the reset at the end an instance to clear away.
    RestaurantRoundInfo::Create();
    auto& states = *GameState::GameStateManager::Instance();
    using enum LoadingModeType;
    for (const auto& [mode, look] : {std::pair{Normal, "Normal"},
                                     {Mansion, "Mansion"},
                                     {Helicopter, "Helicopter"},
                                     {FoodTruck, "FoodTruck"},
                                     {None, ""}}) {
        SCOPED_TRACE(EnumName(mode));
        states.SwitchStateTo<SanctuaryState>(mode);
        // A mode without a named look has nothing to wait for, so the check is skipped.
        if (*look) {
            Play(fmt::format("until LoadingRoot/{} 0.2", look));
        }
        // Entering it again first leaves it.
        const Ref<SanctuaryState> sanctuary = states.GetGameState<SanctuaryState>();
        // From the second pass on, the sanctuary is already initialized when the switch is asked
        // for. Waiting only for true would be met by the visit before, and the checks below would
        // run too early.
        ASSERT_TRUE(game->StepUntil([&] { return !sanctuary->Initialized(); }));
        ASSERT_TRUE(game->StepUntil([&] { return sanctuary->Initialized(); }));
        ASSERT_TRUE(game->StepUntil([] { return !LoadingScreen::Instance()->IsDisplayed(); }));
        EXPECT_EQ(Scenes::Active()->Name(), "Sanctuary");
        EXPECT_FALSE(Scenes::Get("MainMenu"));
    }

    states.ResetGame();
    Play("until Play");
    // The log spans both starts, one line from each, so 2 shows that the reset ran the services
    // again from the first.
    EXPECT_EQ(log.Lines("INIT PLUGIN: Tweening").size(), 2u);
    EXPECT_FALSE(RestaurantRoundInfo::Instance());
}

TEST_F(TitleScreen, ADamagedSavedValueIsKeptAsideTheFaultToldOnceAndTheGamePlaysOn) {
    WinTheFirstLevel();
    // With a value, userdata stores it under the key; with the key alone, as further down, it
    // prints what is there. The text abc cannot be read as a level index.
    Play("userdata levelIndex abc \n relaunch \n tap Play \n until Alert \n wait 0.5");
    EXPECT_THAT(Sight::Tree(), testing::HasSubstr("Part of your saved game could not be read"));
    Play("tap Buttons/First \n gone Alert \n startlevel");

    Play("relaunch \n tap Play \n gone Play \n wait 3 \n gone Alert 0");
    // Capturing starts right before the command, as the comparison is with the whole output and
    // any earlier line would spoil it.
    testing::internal::CaptureStdout();
    Play("userdata levelIndex.damaged");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "levelIndex.damaged = abc\n");
}

/// With a content endpoint that nobody answers, the configuration cannot start.
class TitleScreenOffline : public PlayTest {
protected:
    DriverOptions Options() const override {
        // The file must exist before its path is handed over. The folder is a member, not a local,
        // so that it outlasts this call.
        AtomicFile::Write(folder.Path() / "settings.json", R"({"contentEndpoint": "http://127.0.0.1:9/"})");
        return {.settingsFile = folder.Path() / "settings.json"};
    }

    TemporaryFolder folder;
};

TEST_F(TitleScreenOffline, AServiceThatFailsStopsTheStartAndLeavesTheLoadingBar) {
    Play("tap Accept \n until Alert \n wait 5");
    EXPECT_TRUE(log.TakeError("NetworkError"));
    EXPECT_THAT(log.Lines("PLUGIN"), ElementsAreArray(StartLines(3, false)));
    // Progress counts finished services only: Tweening and GDPR are done and Config is not, which
    // makes 2 of 15, about 0.13.
    EXPECT_FLOAT_EQ(PluginManager::Progress(), 2.0f / ServicesInOrder.size());
    Play("until Status \n gone Play 0");
}

} // namespace
