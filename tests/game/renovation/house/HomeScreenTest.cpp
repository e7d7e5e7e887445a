/*
 * Plays the house view's renovation flow, the lookup of a house's controller, the heads-up display
 * and the baby cut scene in small scenes written inline. A renovation test asks the screen for an
 * improvement or a restyle, then goes through the helpers in the order of play: hear the narration
 * out, wait for the menu, tap in it, and see the view return. The crates live in the player's data
 * and the saves are noted by the back end, so a test can tell a look that is only being tried from
 * one that is kept.
 */
#include "game/renovation/house/HomeScreen.h"

#include "drive/Sight.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/config/Config.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/effects/ThrobberEffect.h"
#include "game/progression/daily/DailyRewards.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/RenovationFixture.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/renovation/house/BabyCutScene.h"
#include "game/renovation/house/DragHome.h"
#include "game/renovation/house/HomeManager.h"
#include "game/renovation/house/HomeScreenHUD.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/worldmap/WorldMapEvents.h"

#include <gmock/gmock.h>

namespace {

using PlayerData::CrateData;
using testing::ElementsAre;
using testing::IsEmpty;
using CrateState = CrateData::CrateState;

/// A house view of the garden with its sign and kennel, under a camera of size 5, and fireworks over them.
class HouseViewRenovation : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        // The two crates differ on purpose: the sign has a primary narration, while the kennel has
        // only an initial one, which suits a crate that is not ready for renovation.
        InstallHouses(R"(<house name="FirstHouse">
              <crates><crate renovation="Sign"/><crate renovation="Kennel"/></crates>
              <renovations>
                <renovation name="Sign"><primaryNarrative><narration key="FirstHouse_Sign"/></primaryNarrative></renovation>
                <renovation name="Kennel">
                  <initialNarrative><narration key="NotYet_FirstHouse_Kennel"/></initialNarrative></renovation>
              </renovations>
            </house>)");
        RestaurantRoundInfo::Create().CurrentHouse = "FirstHouse";
        // The house stands at y 7 and its box is offset by -7, so the picture is centred on the
        // world's origin. The sign, at x -8, asks for a view of size 4, while the kennel names no
        // size. That difference is what the tests read off the camera.
        LoadScene(
            R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>
            <Object name="HomeScreen"><HomeScreen houseHolder="/House" home="/House/FirstHouse" fireWorks="/House/Fireworks"/></Object>
            <Object name="House" position="0 7">
              <DragHome dragCamera="/Main Camera" draggableBox="." orthoSize="5" maxOrthoSize="9.6" minFOV="3"/>
              <BoxCollider size="26 14" offset="0 -7" backdrop="true"/>
              <Object name="FirstHouse"><HomeUpgradeController upgrades="Sign, Kennel"/>
                <Object name="Sign" position="-8 -9"><UpgradeableFeature upgradeName="Sign" orthoSize="4" options="A, B, C"/>
                  <Object name="A"/><Object name="B"/><Object name="C"/>
                </Object>
                <Object name="Kennel" position="8 -9"><UpgradeableFeature upgradeName="Kennel" options="A, B, C"/>
                  <Object name="A"/><Object name="B"/><Object name="C"/>
                </Object>
              </Object>
              <Object name="Fireworks" position="0 -4">
                <ParticleSystem sprites="particles/Dot" playOnEnable="false" loop="true" rate="20"/>
              </Object>
            </Object>)");
        Step(2);
        // Read only after two steps, so it is the resting place of the running scene that later
        // checks compare with.
        start = View().GetObject().Position();
    }

    static HomeScreen& Screen() { return Find<HomeScreen>("HomeScreen"); }
    static DragHome& View() { return Find<DragHome>("House"); }
    static float CameraSize() { return View().DragCamera()->OrthoSize(); }
    static UpgradeableFeature& Feature(std::string_view name) { return Find<UpgradeableFeature>(name); }
    // Hands out the player's own crate, so a test can both prepare its state and see what the
    // screen writes to it. Both the house and the crate must exist, since neither lookup is
    // checked.
    CrateData& Crate(std::string_view name) { return *player->GetHouse("FirstHouse")->GetCrate(name); }

    /// Taps through what the keepers say.
    void Listen() {
        // The narration has to be seen starting first; otherwise the loop below would find nothing
        // in progress and end before a word is said. A failed assertion leaves only this helper,
        // and the test goes on.
        ASSERT_TRUE(StepUntil([] { return NarrativeManager::Instance()->InProgress(); }));
        while (NarrativeManager::Instance()->InProgress()) {
            // Time must pass in every round, even when there is no bubble to tap, or the loop
            // would never see the narration end.
            Wait(0.5f);
            // The last line folds away before the narration ends.
            if (const Sight::Reach bubble = Sight::FindReach("Narration/Dialog/Bubble"); bubble.point) {
                hands.Tap(*bubble.point);
            }
        }
        Step(2);
    }

    void AwaitMenu() {
        // An instance exists before the menu has finished coming in, so both are asked for; a tap
        // sent earlier could miss a button that is still moving.
        ASSERT_TRUE(StepUntil([] { return HomeOptionsMenu::Instance() && HomeOptionsMenu::Instance()->IsFullyIn(); }));
        Step(2);
    }

    void TapMenu(std::string_view path) {
        Tap("HomeOptionsMenu/" + std::string(path));
        Step(2);
    }

    static std::string MenuTitle() { return Find<Label>("HomeOptionsMenu/Panel/Ribbon/Title").Text(); }

    /// The view stands where it stood before the renovation, and may be dragged again.
    void ExpectViewBack() {
        // The extra tenth of a second carries the wait past the end of the glide, so the checks
        // see the view at rest.
        Wait(DragHome::FocusSeconds + 0.1f);
        EXPECT_NEAR(glm::distance(View().GetObject().Position(), start), 0, 1e-3f);
        EXPECT_FLOAT_EQ(CameraSize(), 5);
        EXPECT_TRUE(View().Draggable());
    }

    // Where the view stood at the end of SetUp.
    Vec3 start{0};
};

TEST_F(HouseViewRenovation, AFirstRenovationGlidesToTheFeatureAndSavesTheChosenLookAmidFireworks) {
    std::vector<const CrateData*> completed;
    // Keeps the crates' addresses, so the later comparison proves that the very crate in the
    // player's data was announced, and just once.
    Screen().OnRenovationComplete.Subscribe(&*player,
                                            [&completed](const CrateData* crate) { completed.push_back(crate); });
    Screen().DoHomeImprovement(Crate("Sign"));
    // Asked for in the same frame as the sign, while that one is under way. It must be dropped,
    // not queued, as the kennel's state at the end of the test shows.
    Screen().DoHomeImprovement(Crate("Kennel"));
    Listen();
    AwaitMenu();
    EXPECT_TRUE(Screen().InProgress());
    EXPECT_FLOAT_EQ(CameraSize(), 4) << "the view closes in on the sign";
    // The camera stays put and the house moves: bringing x -8 to the middle pushes the house to
    // the right, so its x grows.
    EXPECT_GT(View().GetObject().Position().x, start.x) << "the sign, on the left, comes to the middle";
    EXPECT_EQ(MenuTitle(), "Choose a style");
    EXPECT_EQ(Screen().CurrentOption(), 0);

    // Options count from zero, so Option2 is the third look, C. Choosing it changes the feature in
    // the yard at once, but the crate and the back end wait for Accept.
    TapMenu("Panel/Options/Option2");
    EXPECT_EQ(Screen().CurrentOption(), 2);
    EXPECT_EQ(Feature("Sign").Option(), 2);
    EXPECT_FALSE(Screen().OptionApplied());
    EXPECT_THAT(backEnd->saved, IsEmpty());

    TapMenu("Panel/Accept");
    EXPECT_TRUE(Screen().OptionApplied());
    EXPECT_EQ(Crate("Sign").State, CrateState::Collected);
    EXPECT_EQ(Crate("Sign").AppliedOption, 2);
    // The option's index is what gets saved, here the 2 chosen above, in a single save.
    EXPECT_THAT(backEnd->saved, ElementsAre(2));
    EXPECT_THAT(backEnd->savedHouses, ElementsAre("FirstHouse"));
    EXPECT_THAT(completed, ElementsAre(&Crate("Sign")));
    EXPECT_TRUE(Find<ParticleSystem>("House/Fireworks").IsEmitting());
    EXPECT_TRUE(Screen().InProgress()) << "the fireworks go on for a second";

    // This wait also has to outlast the fireworks, because the checks after it expect the
    // renovation to be over and nothing else lets time pass.
    ExpectViewBack();
    EXPECT_FALSE(Screen().InProgress());
    EXPECT_FALSE(Find<ParticleSystem>("House/Fireworks").IsEmitting());
    EXPECT_FALSE(HomeOptionsMenu::Instance());
    EXPECT_EQ(Crate("Kennel").AppliedOption, -1) << "the second request came while the first was under way";
    EXPECT_EQ(Crate("Kennel").State, CrateState::Locked);
}

TEST_F(HouseViewRenovation, ARestyleOfACrateWithNoLookOnlyNarratesAndOfAnyOtherOffersThePaidStylesUntilBackedOut) {
    // Gives the sign a look to restyle, while the kennel keeps none. Locked and without a look,
    // the kennel gets its narration and no menu.
    Crate("Sign").AppliedOption = 1;
    Crate("Sign").State = CrateState::Collected;
    Screen().HandleRestyle(Crate("Kennel"));
    // Comes while the kennel's narration is under way and is dropped, so it has to be made again
    // further down.
    Screen().HandleRestyle(Crate("Sign"));
    Listen();
    Step(2);
    EXPECT_FALSE(Screen().InProgress());
    EXPECT_FALSE(HomeOptionsMenu::Instance()) << "the kennel is not ready, and the sign had to wait";
    EXPECT_FLOAT_EQ(CameraSize(), 5);
    EXPECT_EQ(log.Lines("Reno text").size(), 1u);

    Screen().HandleRestyle(Crate("Sign"));
    AwaitMenu();
    EXPECT_TRUE(Screen().InProgress());
    EXPECT_EQ(MenuTitle(), "Change the style");
    EXPECT_FLOAT_EQ(CameraSize(), 4);
    // The applied look is 1 and the menu opens on 0, so the player sees a change straight away.
    EXPECT_EQ(Screen().CurrentOption(), 0) << "a restyle starts on another look";
    hands.Strike(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return !HomeOptionsMenu::Instance(); }));
    EXPECT_FALSE(Screen().InProgress());
    ExpectViewBack();
    // Backing out puts the feature back on its saved look, 1, although the menu had stood on 0.
    EXPECT_EQ(Feature("Sign").Option(), 1);
    EXPECT_EQ(Crate("Sign").AppliedOption, 1);
    EXPECT_THAT(backEnd->saved, IsEmpty());
}

TEST_F(HouseViewRenovation, ACancelledRenovationClosesItsMenuGlidesBackAndSavesNothing) {
    // Cancelling with nothing under way must do no harm: the request on the next line still runs
    // in full.
    Screen().CancelHomeImprovementRoutine();
    Screen().DoHomeImprovement(Crate("Sign"));
    Listen();
    AwaitMenu();
    Screen().CancelHomeImprovementRoutine();
    // The screen is free at once, while the menu takes some frames to go, hence the wait that
    // follows.
    EXPECT_FALSE(Screen().InProgress());
    ASSERT_TRUE(StepUntil([] { return !HomeOptionsMenu::Instance(); }));
    ExpectViewBack();
    EXPECT_EQ(Crate("Sign").State, CrateState::Locked);
    EXPECT_THAT(backEnd->saved, IsEmpty());

    // Nothing is left over to stop the next one.
    Screen().DoHomeImprovement(Crate("Sign"));
    Listen();
    AwaitMenu();
    TapMenu("Panel/Accept");
    // Accepted without a choice, so the look the menu opened on, 0, is saved. It is the only
    // entry, which shows that the cancelled round left none.
    EXPECT_THAT(backEnd->saved, ElementsAre(0));
}

using HomeManagerTest = EngineTest;

TEST_F(HomeManagerTest, FindsAHousesControllerByTheRoundsHouseOrByPosition) {
    RestaurantRoundInfo& round = RestaurantRoundInfo::Create();
    // The order of the names in homes gives the positions: FirstHouse is 0 and Lakeside is 1.
    LoadScene(R"(<Object name="Homes"><HomeManager homes="FirstHouse, Lakeside"/>
          <Object name="FirstHouse"><HomeUpgradeController upgrades=""/></Object>
          <Object name="Lakeside"><HomeUpgradeController upgrades=""/></Object>
        </Object>)");
    Step(1);
    const HomeManager& homes = *HomeManager::Instance();
    for (const auto& [house, found] :
         {std::pair{"Lakeside", "Lakeside"}, {"FirstHouse", "FirstHouse"}, {"Meadow", ""}}) {
        // The house is changed between lookups on the same manager, so the answer must follow the
        // round and not be remembered from an earlier call.
        round.CurrentHouse = house;
        const Ref<HomeUpgradeController> controller = homes.GetCurrentHome();
        EXPECT_EQ(controller ? controller->GetObject().Name() : "", found) << house;
    }
    EXPECT_EQ(log.Lines("No house found for (Meadow)").size(), 1u);
    // Positions just past either end, 2 and -1, give a null controller.
    for (const auto& [index, found] : {std::pair{0, "FirstHouse"}, {1, "Lakeside"}, {2, ""}, {-1, ""}}) {
        const Ref<HomeUpgradeController> controller = homes.GetHome(index);
        EXPECT_EQ(controller ? controller->GetObject().Name() : "", found) << index;
    }
}

/// The house view's heads-up display over the shipped game's configuration and a new player.
class HomeScreenHUDTest : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        // The button starts hidden with its throb off and the food is not playing, so whatever the
        // tests find switched on was switched on by an event.
        LoadScene(
            R"(<Object name="Hud" anchor="0 0 1 1"><Canvas/><HomeScreenHUD playButton="Play" foodParticles="Food"/>
              <Object name="Play" active="false" size="400 150"><ThrobberEffect enabled="false"/></Object>
              <Object name="Food"><ParticleSystem sprites="particles/Dot" playOnEnable="false" loop="true" rate="20"/>
                <ParticleGraphic/></Object>
            </Object>)");
        Step(1);
    }

    static Object& Play() { return Find("Hud/Play"); }
};

TEST_F(HomeScreenHUDTest, APetInteractionPopsThePlayButtonInThrobbingUnlessTheTutorialLeavesTheSanctuary) {
    for (const bool tutorial : {false, true}) {
        *GameConfig::Config::TutorialLeaveSanctuary = tutorial;
        // Both rounds share one scene, so the button and its throb are reset, or the second round
        // would pass on what the first left behind.
        Play().SetActive(false);
        Find<ThrobberEffect>("Hud/Play").SetEnabled(false);
        SanctuaryEvents::PetInteractionAnim();
        Step(1);
        EXPECT_TRUE(Play().IsActive());
        EXPECT_LT(Play().LocalScale().x, 0.5f) << "it grows from nothing";
        Wait(HomeScreenHUD::PopSeconds + 0.1f);
        EXPECT_NEAR(Play().LocalScale().y, 1, 0.06f);
        EXPECT_EQ(Find<ThrobberEffect>("Hud/Play").IsEnabled(), !tutorial) << tutorial;
    }
}

TEST_F(HomeScreenHUDTest, ACollectedRewardStrewsFoodThenOpensTheDailyRewardsAndTheHUDHearsNothingOnceGone) {
    WorldMapEvents::DailyRewardCollected();
    Step(1);
    EXPECT_TRUE(Find<ParticleSystem>("Hud/Food").IsEmitting());
    // Stops half a second short of the food's end; the 0.6 seconds further down then pass it by a
    // tenth. The rewards may still need some frames to appear, so they are waited for.
    Wait(HomeScreenHUD::FoodSeconds - 0.5f);
    EXPECT_FALSE(DailyRewards::Instance());
    Wait(0.6f);
    EXPECT_FALSE(Find<ParticleSystem>("Hud/Food").IsEmitting());
    EXPECT_TRUE(StepUntil([] { return DailyRewards::Instance() != nullptr; }));

    DailyRewards::Close();
    Find("Hud").Destroy();
    Step(1);
    // With the HUD destroyed, both events are raised again. The wait runs past the moment at which
    // the rewards would have opened, so a subscription left behind would show.
    SanctuaryEvents::PetInteractionAnim();
    WorldMapEvents::DailyRewardCollected();
    Wait(HomeScreenHUD::FoodSeconds + 0.5f);
    EXPECT_FALSE(DailyRewards::Instance());
}

using BabyCutSceneTest = FoundationTest;

TEST_F(BabyCutSceneTest, TheHouseViewOpensOnlyOnceTheVideoHasPlayedToItsEnd) {
    Boot();
    RestaurantRoundInfo::Create();
    std::vector<std::string> entered;
    States().OnStateChangeEvent.Subscribe(
        &States(), [&](const GameState::GameStateManager::StateRef& state) { entered.push_back(state->AssetName()); });
    LoadScene(R"(<Object name="Baby" anchor="0 0 1 1"><Canvas/><BabyCutScene video="Screen"/>
          <Object name="Screen" anchor="0 0 1 1"><RawImage/><VideoPlayer source="test/Colours" target="."/></Object>
        </Object>)");
    const VideoPlayer& video = Find<VideoPlayer>("Baby/Screen");
    // Stays 0.2 seconds short of the second that passes before the video starts.
    Wait(0.8f);
    EXPECT_FALSE(video.IsPlaying()) << "a second passes first";
    ASSERT_TRUE(StepUntil([&video] { return video.IsPlaying(); }));
    ASSERT_TRUE(StepUntil([&video] { return video.HasEnded(); }));
    // Measured from the end of the video and again 0.2 seconds short, so a state entered without
    // the full pause is caught.
    Wait(BabyCutScene::Pause - 0.2f);
    EXPECT_THAT(entered, IsEmpty());
    EXPECT_TRUE(StepUntil([&entered] { return !entered.empty(); }, 3));
    // Exactly one state is entered: the house view is not opened twice.
    EXPECT_THAT(entered, ElementsAre("states/HomeScreen"));
}

} // namespace
