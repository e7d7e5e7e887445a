/*
 * Runs the game services plug-in against a local service whose database lies in the test's data
 * folder. Most tests first set the stored choice or disturb the service's line, then boot, because
 * the start itself signs in silently and reads both. From there the outcome is read from three
 * places that must agree: the plug-in's signed-in state, the stored choice and the logged sign-in
 * results. The later tests load small scenes and raise game events to see how the buttons and the
 * achievement controller follow that state.
 */
#include "game/services/gameservices/GameServicesPlugin.h"

#include "drive/Sight.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/hud/HudButtons.h"
#include "game/progression/achievements/AchievementController.h"
#include "game/progression/achievements/AchievementsMenu.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/worldmap/WorldMapEvents.h"
#include "providers/gameservices/local/LocalGameServices.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr const char* SignInResult = "GPGS Sign in result:";

class GameServicesPluginTest : public FoundationTest {
protected:
    // The base comes first because the database needs its data folder. Use is handed the object
    // inside the optional, so that object has to stay in place for as long as the game runs.
    void SetUp() override {
        FoundationTest::SetUp();
        service.emplace(std::make_unique<GameServicesDatabase>(dataFolder.Path()));
        GameServices::Use(*service);
    }
    // The reverse order of SetUp: the base takes the game down while the service still exists, and
    // the service goes after its last user.
    void TearDown() override {
        FoundationTest::TearDown();
        service.reset();
    }

    void BootToServices() { Boot("plugins/GameServicesPlugin"); }
    static bool Started() { return PluginManager::Progress() == 1; }
    static GameServicesPlugin& Plugin() { return *PluginManager::GetPlugin<GameServicesPlugin>(); }
    // Three values occur here: 0 while the player has chosen nothing, 1 after asking to sign in
    // with the button, and -1 after signing out or cancelling the sheet.
    static int Choice() { return Preferences::GetInt(GameServicesPlugin::UseGameServicesKey); }
    std::vector<std::string> SignIns() const { return log.Lines(SignInResult); }

    // The sheet appears some steps after the sign-in is asked for, so the tap waits up to a second
    // for the card. A failed assertion leaves just this helper, and the calling test carries on.
    void TapSheet(std::string_view button) {
        ASSERT_TRUE(StepUntil([] { return bool(Scenes::Find("GameServicesSignIn/Card")); }, 1));
        Tap(fmt::format("GameServicesSignIn/Card/Buttons/{}", button));
    }

    // Asks the service itself for the progress, not the game's own objects. An id that is not in
    // the list leaves the optional empty, so the wait runs out, the expectation fails and the
    // answer is -1. A result of 0 therefore means that the achievement is listed but has not
    // advanced.
    int StepsOf(const std::string& id) {
        std::optional<int> steps;
        service->LoadAchievements({&listener, [&](const std::vector<AchievementProgress>& all) {
                                       for (const AchievementProgress& each : all) {
                                           if (each.id == id) {
                                               steps = each.steps;
                                           }
                                       }
                                   }});
        EXPECT_TRUE(StepUntil([&] { return steps.has_value(); }, 1));
        return steps.value_or(-1);
    }

    /// Owns the answers that the test waits for.
    struct Listener final : Owner {
    } listener;
    // An optional, because it can be built only once the data folder exists and has to be gone
    // before the fixture is.
    std::optional<LocalGameServices> service;
};

TEST_F(GameServicesPluginTest, AFirstStartSignsInSilentlyAndStartsOnceTheAchievementsHaveLoaded) {
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    EXPECT_TRUE(Plugin().IsUserAuthenticated());
    // Nothing follows the dash because a success has no error text. The choice stays at 0 below: a
    // silent sign-in is not the player's decision and stores nothing.
    EXPECT_THAT(SignIns(), ElementsAre(testing::EndsWith("GPGS Sign in result: true - ")));
    EXPECT_EQ(Choice(), 0);
}

TEST_F(GameServicesPluginTest, AGameResetWithThePlayerStillSignedInStartsAgainWithoutAsking) {
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    States().ResetGame();
    // Both conditions are needed, as the reset takes the old plug-in away and a new one has to be
    // there before Plugin() may be dereferenced.
    ASSERT_TRUE(StepUntil([] { return Started() && PluginManager::GetPlugin<GameServicesPlugin>(); }, 2));
    EXPECT_TRUE(Plugin().IsUserAuthenticated());
    // The log still holds the first run's line, so a second sign-in after the reset would make it
    // two.
    EXPECT_THAT(SignIns(), testing::SizeIs(1)) << "nobody signs in twice";

    // A load that never answers leaves the button working, and the start ends without it.
    service->Line().Disturb("LoadAchievements", {.silent = true});
    States().ResetGame();
    ASSERT_TRUE(StepUntil([] { return bool(PluginManager::GetPlugin<GameServicesPlugin>()); }, 2));
    Wait(1);
    // The player is still signed in, so this toggle signs out. It has to work while the
    // achievements are still being waited for, which the unfinished start two lines on confirms.
    Plugin().ToggleLogIn();
    EXPECT_FALSE(Plugin().IsUserAuthenticated());
    EXPECT_FALSE(Started());
    EXPECT_TRUE(StepUntil(Started, GameServicesPlugin::StartUpTimeoutSeconds));
}

TEST_F(GameServicesPluginTest, ASignInThatNeverAnswersEndsTheStartSignedOutAndFreesTheButton) {
    service->Line().Disturb("Authenticate", {.silent = true});
    BootToServices();
    // Stops one second short of the limit and then allows two more, so the start has to end
    // between one second before the limit and one second after it.
    Wait(GameServicesPlugin::StartUpTimeoutSeconds - 1);
    EXPECT_FALSE(Started()) << "the limit is generous";
    ASSERT_TRUE(StepUntil(Started, 2));
    EXPECT_FALSE(Plugin().IsUserAuthenticated());
    EXPECT_THAT(log.Lines("did not answer"), testing::SizeIs(1));

    Plugin().ToggleLogIn();
    TapSheet("SignIn");
    // The disturbance was used up by the silent try, so the sign-in from the sheet is answered
    // normally.
    EXPECT_TRUE(StepUntil([] { return Plugin().IsUserAuthenticated(); }, 1));
    // Waits out a whole further limit. A timer left running from the start would log a second line
    // in that time.
    Wait(GameServicesPlugin::StartUpTimeoutSeconds);
    EXPECT_THAT(log.Lines("did not answer"), testing::SizeIs(1)) << "the limit ends with the start";
}

TEST_F(GameServicesPluginTest, ASilentSignInThatFailsAfterTheStartGaveUpAsksNothingOverTheGame) {
    // The failure arrives five seconds after the start has given up, when the game is already on
    // screen. A failed silent sign-in during the start brings up the sheet; this late one must be
    // logged and nothing more.
    service->Line().Disturb("Authenticate",
                            {.httpStatus = 503, .delaySeconds = GameServicesPlugin::StartUpTimeoutSeconds + 5});
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, GameServicesPlugin::StartUpTimeoutSeconds + 1));
    ASSERT_TRUE(StepUntil([this] { return !SignIns().empty(); }, 10));
    // Gives a sheet the time to appear, since looking at once after the answer would prove little.
    Wait(1);
    EXPECT_FALSE(Scenes::Find("GameServicesSignIn/Card")) << "no sheet over the game";
    EXPECT_THAT(SignIns(), testing::SizeIs(1));
    EXPECT_THAT(log.Lines("did not answer"), testing::SizeIs(1));
}

TEST_F(GameServicesPluginTest, AnOptedOutPlayerStartsWithoutSigningIn) {
    Preferences::SetInt(GameServicesPlugin::UseGameServicesKey, -1);
    BootToServices();
    // A tenth of a second is enough because no answer is waited for. The full second afterwards
    // would reveal a sign-in that was merely late.
    ASSERT_TRUE(StepUntil(Started, 0.1f));
    Wait(1);
    EXPECT_FALSE(Plugin().IsUserAuthenticated());
    EXPECT_THAT(SignIns(), testing::IsEmpty());
}

TEST_F(GameServicesPluginTest, AFailedSilentSignInIsAskedOnceMoreWithTheSheet) {
    service->Line().Disturb("Authenticate", {.httpStatus = 503});
    BootToServices();
    TapSheet("SignIn");
    ASSERT_TRUE(StepUntil(Started, 1));
    EXPECT_TRUE(Plugin().IsUserAuthenticated());
    // One line for the silent try that failed and one for the try from the sheet that succeeded.
    EXPECT_EQ(SignIns().size(), 2);
}

TEST_F(GameServicesPluginTest, ASecondFailureEndsTheSignInAndTheStartGoesOn) {
    // Three failures are lined up for two expected tries, so a wrong third try would fail as well
    // and show up as a third line.
    service->Line().Disturb("Authenticate", {.httpStatus = 503, .times = 3});
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    Wait(1);
    EXPECT_THAT(SignIns(), ElementsAre(testing::EndsWith("false - Authentication failed"),
                                       testing::EndsWith("false - Authentication failed")));
    EXPECT_EQ(Choice(), 0) << "a failure leaves the choice as it was";
}

TEST_F(GameServicesPluginTest, ACancelledSheetIsRememberedAndNotShownAtTheNextStart) {
    // Signing out at the service beforehand is what brings up the sheet: the silent sign-in has no
    // player to take.
    service->SignOut();
    BootToServices();
    ASSERT_TRUE(StepUntil([] { return bool(Scenes::Find("GameServicesSignIn/Card")); }, 1));
    hands.Strike(Key::Escape);
    ASSERT_TRUE(StepUntil(Started, 1));
    // The cancel is stored as -1, the same value with which an opted-out player starts without any
    // sign-in.
    EXPECT_EQ(Choice(), -1);
    EXPECT_THAT(SignIns().back(), testing::EndsWith("false - Authentication canceled"));
}

TEST_F(GameServicesPluginTest, TheButtonSignsOutAndInAndStoresTheChoiceAtOnce) {
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    // Subscribed after the start, so the silent sign-in is not among the entries. The three that
    // follow are false for the sign-out, false for the failed try and true for the try from the
    // sheet.
    std::vector<bool> heard;
    Plugin().LogInStatusChangedEvent.Subscribe(&listener, [&](bool signedIn) { heard.push_back(signedIn); });

    Plugin().ToggleLogIn();
    EXPECT_FALSE(Plugin().IsUserAuthenticated());
    EXPECT_EQ(Choice(), -1);

    service->Line().Disturb("Authenticate", {.httpStatus = 503});
    Plugin().ToggleLogIn();
    // No step runs between the toggle and this line, so the value cannot come from an answer.
    EXPECT_EQ(Choice(), 1) << "stored before the answer";
    // The failure is asked about once more, with the sheet.
    TapSheet("SignIn");
    ASSERT_TRUE(StepUntil([] { return Plugin().IsUserAuthenticated(); }, 1));
    EXPECT_EQ(Choice(), 1);
    EXPECT_THAT(heard, ElementsAre(false, false, true));
}

TEST_F(GameServicesPluginTest, TheSignInButtonsFollowTheSignIn) {
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    // Two buttons over the same state: the first stays visible and changes its label, while the
    // second, with logInOnly, shows its object just while nobody is signed in.
    LoadScene(R"(<Object name="Canvas"><Canvas/>
        <Object name="Toggle"><GameServices_Button buttonText="Shown/Label" buttonObject="Shown"/>
          <Object name="Shown"><Object name="Label"><Label/></Object></Object></Object>
        <Object name="LogInOnly"><GameServices_Button buttonText="Shown/Label" buttonObject="Shown" logInOnly="true"/>
          <Object name="Shown"><Object name="Label"><Label/></Object></Object></Object></Object>)");
    const auto label = [] { return Find<Label>("Toggle/Shown/Label").Text(); };
    EXPECT_EQ(label(), "Sign out");
    EXPECT_TRUE(Find("Toggle/Shown").IsActive());
    EXPECT_FALSE(Find("LogInOnly/Shown").IsActive());

    // A sign-out takes effect within the call, so label and visibility are read without a step.
    // The sign-in further down needs the sheet and a wait.
    Find<GameServices_Button>("Toggle").OnClick();
    EXPECT_EQ(label(), "Sign in");
    EXPECT_TRUE(Find("LogInOnly/Shown").IsActive());
    Find<GameServices_Button>("LogInOnly").OnClick();
    TapSheet("SignIn");
    ASSERT_TRUE(StepUntil([&] { return label() == "Sign out"; }, 1));
    EXPECT_FALSE(Find("LogInOnly/Shown").IsActive());
}

TEST_F(GameServicesPluginTest, LevelAndMealEventsAdvanceEveryAchievementOfTheirKind) {
    // Two of one kind, as content may list them.
    AddFile("templates/init/AchievementController.xml", R"(
        <Object name="AchievementController">
          <AchievementController achievements="achievements/WellLiked, achievements/HappyCustomers,
                                               achievements/WellLiked, achievements/FedAndHappy"/>
        </Object>)");
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    // Lets the controller from the template come up before the events are raised, as an event
    // without a listener would advance nothing.
    Step(2);
    RestaurantEvents::LikeEarnedEvent.Raise();
    WorldMapEvents::DailyRewardCollected();
    // Each listing advances by itself: WellLiked stands in the template twice, so a single event
    // gives it 2 steps. FedAndHappy is listed once and gets 1, and HappyCustomers answers to
    // neither event and stays at 0.
    EXPECT_EQ(StepsOf("pawvale_well_liked"), 2);
    EXPECT_EQ(StepsOf("pawvale_fed_and_happy"), 1);
    EXPECT_EQ(StepsOf("pawvale_happy_customers"), 0);
}

TEST_F(GameServicesPluginTest, AFirstRenovationUnlocksTheFeaturesOwnAchievementAndARestyleNothing) {
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    LoadScene(
        R"(<Object name="Sign"><UpgradeableFeature upgradeName="Sign" customAchievement="achievements/FreshStart"/></Object>
                 <Object name="Jetty"><UpgradeableFeature upgradeName="Jetty" customAchievement="achievements/DownByTheLake"/></Object>)");
    // The Jetty's event, with 1 and true, is the restyle and must leave its achievement at 0. The
    // Sign's, with 0 and false, is the first renovation and adds the one step.
    HomeOptionsMenu::UpgradeAppliedEvent.Raise(Find<UpgradeableFeature>("Jetty"), 1, true, false);
    EXPECT_EQ(StepsOf("pawvale_down_by_the_lake"), 0);
    HomeOptionsMenu::UpgradeAppliedEvent.Raise(Find<UpgradeableFeature>("Sign"), 0, false, false);
    EXPECT_EQ(StepsOf("pawvale_fresh_start"), 1);
}

TEST_F(GameServicesPluginTest, WithoutGameServicesTheControllerSwitchesOffAndTheButtonOpensTheGamesOwnMenu) {
    // Boots without the game services plug-in. The local service is still in use, so it is the
    // missing plug-in that decides here.
    Boot("plugins/ConfigPlugin");
    ASSERT_TRUE(StepUntil(Started, 1));
    Step(2);
    ASSERT_TRUE(AchievementController::Instance());
    EXPECT_FALSE(AchievementController::Instance()->GetObject().IsActive());
    LoadScene(R"(<Object name="Achievements"><AchievementsButton/></Object>)");
    Find<AchievementsButton>("Achievements").ButtonSelected();
    EXPECT_TRUE(StepUntil([] { return bool(AchievementsMenu::Instance()); }, 1));
    // Inactive objects are included, so a sheet that was loaded but kept hidden would be found
    // too.
    EXPECT_FALSE(Scenes::Find("GameServicesSignIn", Include::Inactive));
}

TEST_F(GameServicesPluginTest, TheAchievementsButtonSignsASignedOutPlayerInRatherThanOpenTheMenu) {
    Preferences::SetInt(GameServicesPlugin::UseGameServicesKey, -1);
    BootToServices();
    ASSERT_TRUE(StepUntil(Started, 1));
    Step(2);
    LoadScene(R"(<Object name="Achievements"><AchievementsButton/></Object>)");
    // The first press leads to the sheet and stops there: signing in does not open a menu by
    // itself. The second press, now signed in, opens the service's own card, and the game's menu
    // stays closed both times.
    Find<AchievementsButton>("Achievements").ButtonSelected();
    TapSheet("SignIn");
    ASSERT_TRUE(StepUntil([] { return GameServices::Current().IsAuthenticated(); }, 1));
    EXPECT_FALSE(AchievementsMenu::Instance());

    Find<AchievementsButton>("Achievements").ButtonSelected();
    EXPECT_TRUE(StepUntil([] { return bool(Scenes::Find("GameServicesAchievements/Card")); }, 1));
    EXPECT_FALSE(AchievementsMenu::Instance());
}

} // namespace
