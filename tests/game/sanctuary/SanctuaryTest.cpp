/*
 * Plays through the game's own sanctuary scene and checks what the camera, keepers, popups and
 * reports do. Enter shapes the player first and loads the scene afterwards, because the scene
 * takes its starting state from the player and the round info. Tests then raise events or call the
 * controller, let frames or seconds pass and look at the outcome. Those that compare several
 * players call SetUp and TearDown around each case, which replaces the player, so subscriptions
 * and progress have to be made again every time.
 */
#include "game/sanctuary/Sanctuary.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/frontend/account/EndOfContentPopUp.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/progression/tasks/HabitatUnlockTask.h"
#include "game/progression/tasks/TaskReminderManager.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/renovation/CrateOpenPopUp.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/NewHomePopup.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/PremiumCurrencyWindow.h"
#include "game/sanctuary/SanctuaryCameraController.h"
#include "game/sanctuary/SanctuaryFixture.h"
#include "game/sanctuary/SanctuaryPlayButton.h"
#include "game/sanctuary/StoryClueSanctuary.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

#include <gmock/gmock.h>

#include <map>
#include <ranges>

namespace {

using PlayerData::Profile;
using testing::ElementsAre;

/// The game's own sanctuary scene, for a player who has won `levelsWon` levels.
class SanctuaryScene : public SanctuaryFixture {
protected:
    /// `prepare` runs once the save has loaded, before the scene does.
    void Enter(int levelsWon = 3, const PlayerData::UserData& saved = {}, const std::function<void()>& prepare = {}) {
        // The save goes in before any level is won, so the wins below build on it.
        ASSERT_THAT(player->SetUserDataFromDictionary(saved), testing::IsEmpty());
        // Levels count from zero: with levelsWon at 3, levels 0, 1 and 2 are completed and the
        // player stands at index 3.
        for (int level = 0; level < levelsWon; ++level) {
            player->FakeProcessLevelComplete(level);
        }
        // A new save takes every configured house for new; the title screen clears that before the sanctuary.
        player->NewHouseAdded = false;
        // Runs after the wins, so what it sets on the player or the round info has the last word
        // before the scene reads it.
        if (prepare) {
            prepare();
        }
        // Subscribed before the scene loads, so reports raised during loading are collected too. A
        // test that counts reports has to clear the list first.
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            player.get(), [this](const std::string& name, const AnalyticParameters&) { reported.push_back(name); });
        Scenes::LoadNow("Sanctuary");
        Step();
    }

    // The accessors below dereference what the loaded scene provides, so they may be used only
    // after Enter.
    static Sanctuary& Controller() { return *Sanctuary::Instance(); }
    static SanctuaryCameraController& Camera() { return *SanctuaryCameraController::Instance(); }
    static Vec2 CameraAt() { return Vec2(Camera().GetCamera()->GetObject().Position()); }
    static float Size() { return Camera().GetCamera()->OrthoSize(); }
    // House and feature must both exist in the scene; neither lookup is checked for null.
    static UpgradeableFeature& Feature(std::string_view house, std::string_view name) {
        return *Controller().GetHabitat(house)->GetUpgradeableFeature(name);
    }

    std::vector<std::string> reported;
};

TEST_F(SanctuaryScene, TheCameraStartsOnTheHabitatThePlayerIsIn) {
    struct Case {
        int levelsWon;
        int maxHouse;
        RestaurantRoundInfo::PlannerMode planner;
        int roundHouse;
        std::string_view expected;
    };
    using enum RestaurantRoundInfo::PlannerMode;
    // In normal mode the newest unlocked house decides and the round's house is ignored, as the
    // first two cases show by setting them apart. In replay mode the round's house 0 wins over the
    // unlocked house 1. With a single level won, the camera waits at the start of the tutorial
    // flight instead.
    for (const Case& each : {Case{3, 0, Normal, 1, "FirstHouse"}, Case{3, 1, Normal, 0, "Lakeside"},
                             Case{3, 1, Replay, 0, "FirstHouse"}, Case{1, 0, Normal, 0, "Start"}}) {
        SCOPED_TRACE(each.expected);
        // The test framework has already run SetUp once; running it again gives every case a new
        // player.
        SetUp();
        Enter(each.levelsWon, {}, [&] {
            player->SetMaxHouseUnlocked(each.maxHouse);
            RestaurantRoundInfo::Instance()->PlannerAction = each.planner;
            RestaurantRoundInfo::Instance()->HouseNumber = each.roundHouse;
        });
        // The flight's start is a plain object in the scene, while a habitat supplies its own
        // focus position.
        const Vec2 expected = each.expected == "Start" ? Vec2(Scenes::Find("TutorialFlight/Start")->Position())
                                                       : Vec2(Controller().GetHabitat(each.expected)->FocusPosition());
        EXPECT_EQ(CameraAt(), expected);
        TearDown();
    }
}

TEST_F(SanctuaryScene, AClosedOptionsMenuZoomsBackAndSetsOffFireworksBesideTheFeatureWhenAsked) {
    Enter();
    UpgradeableFeature& sign = Feature("FirstHouse", "Sign");
    const Vec2 focus = sign.FocalPoint();
    auto& left = *Scenes::Find("Effects/LeftFireworks")->GetComponent<ParticleSystem>();
    auto& right = *Scenes::Find("Effects/RightFireworks")->GetComponent<ParticleSystem>();
    // Zooms in with no duration and raises the flag, so that both have something to be reset from
    // when the menu closes.
    Camera().ZoomTo(2, 0);
    Sanctuary::SetOpeningCrate(true);

    // The second argument asks for the fireworks. Without it the zoom and the flag are still
    // reset.
    Sanctuary::Events::HomeOptionsMenuClosed(sign, false);
    Wait(0.4f);
    EXPECT_FALSE(Sanctuary::IsOpeningCrate());
    EXPECT_EQ(Size(), Camera().OrthoDefault());
    EXPECT_FALSE(left.IsEmitting() || right.IsEmitting());

    Sanctuary::Events::HomeOptionsMenuClosed(sign, true);
    Step();
    EXPECT_TRUE(left.IsEmitting() && right.IsEmitting());
    // The bursts stand 2.5 to either side of the focal point and 4 below it. Only x and y are
    // moved.
    EXPECT_EQ(Vec2(left.GetObject().Position()), focus + Vec2(-2.5f, -4));
    EXPECT_EQ(Vec2(right.GetObject().Position()), focus + Vec2(2.5f, -4));
    EXPECT_EQ(left.GetObject().Position().z, -1) << "each keeps its own depth";
    // The emission has stopped by itself after a little over two seconds.
    Wait(2.1f);
    EXPECT_FALSE(left.IsEmitting() || right.IsEmitting());
}

TEST_F(SanctuaryScene, TappingARenovatedFeatureFramesItForARestyle) {
    Enter();
    UpgradeableFeature& bed = Feature("FirstHouse", "FlowerBed");
    Sanctuary::Events::ChangeRenovation("FirstHouse", *bed.Data());
    // Long enough for the camera to finish its move, since the comparisons below are exact.
    Wait(0.8f);
    EXPECT_EQ(CameraAt(), bed.FocalPoint());
    EXPECT_EQ(Size(), bed.OrthoSize());

    const Vec2 before = CameraAt();
    // Two ways to miss: a known house with a renovation it does not have, and a real renovation in
    // a house that does not exist.
    PlayerData::CrateData missing{.Renovation = "Moat"};
    Sanctuary::Events::ChangeRenovation("FirstHouse", missing);
    Sanctuary::Events::ChangeRenovation("Castle", *bed.Data());
    Wait(0.8f);
    EXPECT_EQ(CameraAt(), before) << "nothing to frame, nothing moves";
}

TEST_F(SanctuaryScene, AStoreClosedWithoutAPurchaseIsReportedTwoSecondsLater) {
    Enter();
    // Lets the reports that come with entering the scene pass, so that clearing the list leaves
    // only those from the store.
    Wait(3);
    reported.clear();
    // Of the two closings only the one with 0 may be reported, so the list ends with a single
    // entry.
    Sanctuary::Events::StoreMenuClosed(1);
    Sanctuary::Events::StoreMenuClosed(0);
    // The two waits straddle the delay: nothing at 1.9 seconds, the report by 2.1.
    Wait(1.9f);
    EXPECT_TRUE(reported.empty());
    Wait(0.2f);
    EXPECT_THAT(reported, ElementsAre(testing::EndsWith("SALES.STORE_CLOSED_NO_PURCHASE")));
}

TEST_F(SanctuaryScene, CheatingToALevelCompletesTheLevelsBeforeItOnlyWhenCheatsAreAllowed) {
    Enter(1);
    int writes = 0;
    // Counting starts after Enter, so the writes made while winning the first level are left out.
    player->UpdateMultiUserDataEvent.Subscribe(player.get(), [&](const PlayerData::UserDataUpdate&) { ++writes; });
    Sanctuary::Events::CheatToLevel(6);
    EXPECT_EQ(player->LevelIndex(), 1);
    EXPECT_EQ(writes, 0);
    TearDown();

    SetUp();
    Enter(1, {{"allowCheats", "true"}});
    // SetUp created another player, so the counter has to be subscribed again.
    player->UpdateMultiUserDataEvent.Subscribe(player.get(), [&](const PlayerData::UserDataUpdate&) { ++writes; });
    // CheatToLevel counts from one and LevelIndex from zero: 2 names index 1, where the player
    // already stands, and 6 leads to index 5.
    Controller().CheatToLevel(1);
    Controller().CheatToLevel(2);
    EXPECT_EQ(player->LevelIndex(), 1) << "a level at or below the current one changes nothing";
    Controller().CheatToLevel(6);
    EXPECT_EQ(player->LevelIndex(), 5);
    EXPECT_EQ(player->GetHouse("FirstHouse")->GetRestaurant(0)->LastLevelUnlocked, 5);
    EXPECT_GE(writes, 1);
}

TEST_F(SanctuaryScene, AutoSpendingSpendsTheRoundsStarsAtOnceOnlyWithCheatsAndNoStarFlies) {
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        SetUp();
        // Two tasks of one star each. Out of three stars, spending on both leaves one.
        TaskSystem::Instance()->CreateTaskGroupsFromCSV("Group,Kind,Stars,Item,House,Theme,Food level,Icon\n"
                                                        "1,sanctuary upgrade,1,Sign,0,,,\n"
                                                        "1,sanctuary upgrade,1,Kennel,0,,,\n");
        Profile::SetCheat_AutoSpendStars(true);
        int flown = 0;
        // Subscribed before Enter, because the round's stars are handled once the scene runs.
        Sanctuary::Events::AwardStarsEvent.Subscribe(player.get(), [&](int) { ++flown; });
        RestaurantRoundInfo::Instance()->NumStarsAwarded = 3;
        Enter(3, cheats ? PlayerData::UserData{{"allowCheats", "true"}} : PlayerData::UserData{});
        Wait(1);
        EXPECT_EQ(TaskSystem::Instance()->GetNumStarsAvailable(), cheats ? 1 : 3);
        // The round's award is used up in either case, so it cannot be granted a second time;
        // cheats only decide whether the stars are spent.
        EXPECT_EQ(RestaurantRoundInfo::Instance()->NumStarsAwarded, 0);
        EXPECT_EQ(flown, 0);
        // The switch is static and would outlive this test, so it is put back before the next
        // case.
        Profile::SetCheat_AutoSpendStars(false);
        TearDown();
    }
}

TEST_F(SanctuaryScene, ThePartnerThePlayerChoseWalksToTheFeatureThatIsRenovated) {
    // The names carry their own quotation marks because saved values are written that way; the
    // first case stands for a player who has not chosen.
    for (const auto& [partner, keeper] :
         {std::pair{"", "Janet"}, {R"("Janet")", "Janet"}, {R"("Olivia")", "Olivia"}, {R"("Monica")", "Monica"}}) {
        SCOPED_TRACE(keeper);
        SetUp();
        // The key is saved only when the case names a partner; otherwise it is absent altogether.
        Enter(3, *partner ? PlayerData::UserData{{"tutorialCharacter", partner}} : PlayerData::UserData{});
        UpgradeableFeature& sign = Feature("FirstHouse", "Sign");
        Controller().ChooseRenovationOption("FirstHouse", *sign.Data());
        SanctuaryCharacter& sent = *Controller().TutorialCharacter();
        EXPECT_EQ(sent.Name(), keeper);
        EXPECT_EQ(sent.CurrentState(), SanctuaryCharacter::State::GoToUpgrade);
        // The keeper is sent to the feature's own idle point, and the player records who is there.
        EXPECT_EQ(sent.UpgradeSpot(), sign.IdlePointCharacter());
        EXPECT_EQ(player->SanctuaryCharacterAtUpgrade.Get(), &sent);
        Wait(0.8f);
        EXPECT_EQ(Size(), sign.OrthoSize());
        TearDown();
    }
}

TEST_F(SanctuaryScene, TheKeepersStartInTheNewestHabitatThatTheSceneHas) {
    // Two houses have a habitat in the scene. With house 2 unlocked the keepers fall back to
    // Lakeside, the newest one present.
    for (const auto& [unlocked, habitat] : {std::pair{0, "FirstHouse"}, {1, "Lakeside"}, {2, "Lakeside"}}) {
        SCOPED_TRACE(unlocked);
        SetUp();
        Enter(3, {}, [&] { player->SetMaxHouseUnlocked(unlocked); });
        for (const Ref<SanctuaryCharacter>& keeper : Controller().SanctuaryCharacters()) {
            EXPECT_EQ(keeper->CurrentHabitat()->HouseId(), habitat);
        }
        TearDown();
    }
}

TEST_F(SanctuaryScene, TheRescuedPetArrivesWithInputLockedAndTheFirstOneIsCelebrated) {
    for (const auto& [house, pet] : {std::pair{"FirstHouse", "ShibaInu"}, {"FirstHouse", "Beagle"}}) {
        SCOPED_TRACE(pet);
        SetUp();
        Enter();
        // Both events write to one list, so it shows their order as well as whether they came.
        std::vector<std::string> raised;
        Sanctuary::Events::TaskRewardDisplayedEvent.Subscribe(player.get(), [&] { raised.emplace_back("reward"); });
        Sanctuary::Events::FirstPetSavedEvent.Subscribe(player.get(), [&] { raised.emplace_back("first"); });
        Controller().ShowRescuedPet(*Controller().GetHabitat(house)->GetPet(pet));
        // The lock is taken within the call itself, before any frame has passed.
        EXPECT_TRUE(InputLocker::Instance()->IsLocked());
        ASSERT_TRUE(StepUntil([&] { return !raised.empty(); }));
        EXPECT_FALSE(InputLocker::Instance()->IsLocked());
        // Waiting ended at the first event. One more frame gives the second the chance to follow,
        // or shows that it does not.
        Step();
        const std::vector<std::string> expected = pet == std::string_view("ShibaInu")
                                                      ? std::vector<std::string>{"reward", "first"}
                                                      : std::vector<std::string>{"reward"};
        EXPECT_EQ(raised, expected);
        TearDown();
    }
}

TEST_F(SanctuaryScene, ANewHabitatIsShownAndWelcomedOrTheEndOfTheGameIsToldPastTheLastLevel) {
    Enter();
    HabitatUnlockTask task;
    task.HouseNum = 1;
    Controller().ShowHabitatIntro(task);
    // Covers the camera's way over to the lake shore.
    Wait(3.2f);
    EXPECT_EQ(CameraAt(), Vec2(Controller().GetHabitat("Lakeside")->FocusPosition()));
    ASSERT_TRUE(StepUntil([] { return NarrativeManager::Instance()->InProgress(); })) << "the lake shore's welcome";
    // Clicks through the story: each pass completes the current line and continues, then waits
    // half a second. Between lines there may be no dialog, hence the check.
    while (NarrativeManager::Instance()->InProgress()) {
        EXPECT_FALSE(NewHomePopup::Instance()) << "the welcome is told first";
        if (const Ref<NarrativeDialog> dialog = NarrativeManager::Instance()->Dialog()) {
            dialog->CompleteOnClick();
            dialog->ContinueButton();
        }
        Wait(0.5f);
    }
    ASSERT_TRUE(StepUntil([] { return bool(NewHomePopup::Instance()); }));
    EXPECT_FALSE(EndOfContentPopUp::Instance());
    TearDown();

    SetUp();
    // With every level won, the same task brings up the end of content in place of the new home.
    Enter(ConfigPlugin::Current()->GetNumLevels());
    Controller().ShowHabitatIntro(task);
    Step();
    EXPECT_TRUE(EndOfContentPopUp::Instance());
    EXPECT_FALSE(NewHomePopup::Instance());
}

TEST_F(SanctuaryScene, ABoughtRenovationOpensItsCrateAndAnUnknownOneNothing) {
    Enter();
    // The first call has a valid house with an unknown renovation, the second a known renovation
    // in a house that is not there.
    Controller().UnlockCrate(0, "Moat");
    Controller().UnlockCrate(7, "Sign");
    // Gives a popup a frame to appear, so that its absence means something.
    Step();
    EXPECT_FALSE(CrateOpenPopUp::Instance());
    Controller().UnlockCrate(0, "Sign");
    Step();
    EXPECT_TRUE(CrateOpenPopUp::Instance());
}

TEST_F(SanctuaryScene, PlayIsHiddenOnceEveryLevelIsWonAndShowsAPendingReminderInsteadOfALevel) {
    Enter(ConfigPlugin::Current()->GetNumLevels());
    // A plain search would pass over a hidden object and return null, so inactive ones are
    // included.
    EXPECT_FALSE(Scenes::Find("SanctuaryUI/Play", Include::Inactive)->IsActive());
    TearDown();

    SetUp();
    Scenes::LoadNow("SanctuaryHud");
    // One win more than the threshold leaves a reminder pending, which the assertion below makes
    // sure of before the button is tried.
    Enter(TaskReminderManager::TooManyStarsThreshold + 1);
    ASSERT_NE(TaskReminderManager::Instance()->RemindMode(), TaskReminderManager::RemindModeType::None);
    int played = 0;
    Sanctuary::Events::PlayButtonEvent.Subscribe(player.get(), [&] { ++played; });
    // Remembered before the press, to show that the round was not prepared for a level.
    const int level = RestaurantRoundInfo::Instance()->LevelIndex;
    Scenes::FindComponent<SanctuaryPlayButton>()->ButtonSelected();
    Step();
    EXPECT_EQ(played, 0);
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, level);
    EXPECT_NE(States().CurrentState(), States().GetGameState<RestaurantState>());
}

TEST_F(SanctuaryScene, TheGuideThePlayerChoseCelebratesAFirstRenovationAndARestyleSendsNobody) {
    struct Case {
        const char* guide;
        std::size_t keeper;
    };
    // The number is the keeper's place in SanctuaryCharacters. The first case chooses no guide and
    // expects the keeper at 0.
    for (const Case& each : {Case{"", 0}, Case{"Olivia", 1}, Case{"Monica", 2}}) {
        SCOPED_TRACE(each.guide);
        SetUp();
        // The sign is renovated before the scene loads, so the garden starts with it in place.
        Enter(3, {}, [this, &each] {
            Renovate("Sign");
            if (*each.guide) {
                player->SetTutorialCharacter(each.guide);
            }
        });
        Step(2);
        const auto& keepers = Controller().SanctuaryCharacters();
        ASSERT_EQ(keepers.size(), 3u);
        UpgradeableFeature& sign = Feature("FirstHouse", "Sign");
        HomeUpgradeController& garden = *Controller().GetHabitat("FirstHouse")->UpgradeController();
        // With true as the third argument nobody may react. The call further down passes false,
        // and exactly one keeper must.
        garden.HandleUpgradeAppliedEvent(sign, 1, true, false);
        for (const Ref<SanctuaryCharacter>& keeper : keepers) {
            EXPECT_NE(keeper->CurrentState(), SanctuaryCharacter::State::UpgradePicked) << "a restyle";
        }
        garden.HandleUpgradeAppliedEvent(sign, 2, false, false);
        for (std::size_t i = 0; i < keepers.size(); ++i) {
            // Comparing two truths checks both sides at once: the guide is celebrating and the
            // other two are not.
            EXPECT_EQ(keepers[i]->CurrentState() == SanctuaryCharacter::State::UpgradePicked, i == each.keeper) << i;
        }
        TearDown();
    }
}

TEST_F(SanctuaryScene, PlayWithoutLivesOffersLivesAndStartsNothing) {
    Enter(1);
    player->SetLives(0);
    // Makes sure that missing lives really bar the player, since the rest of the test would
    // otherwise prove nothing.
    ASSERT_FALSE(player->AllowedToPlay());
    int played = 0;
    Sanctuary::Events::PlayButtonEvent.Subscribe(player.get(), [&] { ++played; });
    const int level = RestaurantRoundInfo::Instance()->LevelIndex;
    Scenes::FindComponent<SanctuaryPlayButton>()->ButtonSelected();
    // The popup may take some frames. Once it is up, a start of the level would have shown as
    // well.
    ASSERT_TRUE(StepUntil([] { return bool(GetMoreLivesPopUp::Instance()); }));
    EXPECT_EQ(played, 0);
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, level);
    EXPECT_NE(States().CurrentState(), States().GetGameState<RestaurantState>());
}

TEST_F(SanctuaryScene, AKeeperLetGoOnAFountainsBasinOrTheHedgeLandsOffTheGround) {
    Enter();
    const Tilemap& obstacles = *Controller().ObstaclesTilemap();
    for (const char* fountain : {"Fountain1", "Fountain2"}) {
        const Vec2 base = Scenes::Find(fountain)->Position();
        // Three points on each basin: the middle, 0.3 above the fountain's position, and one unit
        // to either side at 0.4.
        for (const Vec2 on : {base + Vec2(0, 0.3f), base + Vec2(-1, 0.4f), base + Vec2(1, 0.4f)}) {
            EXPECT_TRUE(obstacles.HasTile(obstacles.WorldToCell(on))) << fountain << " at " << on.x << " " << on.y;
        }
    }
    EXPECT_TRUE(obstacles.HasTile(obstacles.WorldToCell(Scenes::Find("HedgeTall5")->Position())));
    // The counter-check: the habitat's focus is open ground, so the map is not simply filled
    // everywhere.
    EXPECT_FALSE(obstacles.HasTile(obstacles.WorldToCell(Controller().GetHabitat("FirstHouse")->FocusPosition())));
}

TEST_F(SanctuaryScene, AStoryClueTellsItsStoryOnlyOnceBoundToAPetThatHasOne) {
    Enter();
    LoadScene(R"(
        <Object name="Clue"><StoryClueSanctuary/></Object>
        <Object name="Hedgehog"><LevelSelectNodePet houseId="FirstHouse" locationNum="35"/></Object>
        <Object name="Shiba"><LevelSelectNodePet houseId="FirstHouse" locationNum="2"/></Object>)");
    int opened = 0;
    Sanctuary::Events::OpenedStoryClueEvent.Subscribe(player.get(), [&] { ++opened; });
    auto& clue = Find<StoryClueSanctuary>("Clue");
    // The clue is not bound to a pet yet, so the click must pass without effect.
    clue.OnPointerClick({});
    // This pet has no story, so being bound is not enough either.
    clue.SetUp(Find<LevelSelectNodePet>("Shiba"));
    clue.OnPointerClick({});
    EXPECT_EQ(opened, 0);
    clue.SetUp(Find<LevelSelectNodePet>("Hedgehog"));
    ASSERT_TRUE(clue.HasClue());
    clue.OnPointerClick({});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(NarrativeManager::Instance()->InProgress());
}

TEST_F(SanctuaryScene, TheChefHatWindowStepsAsideForTheLevelMapAndCountsToEachNewBalance) {
    Enter();
    LoadScene(R"(
        <Object name="Hats" position="3 4">
          <PremiumCurrencyWindow visibilityTweenDuration="0.2" currencyAmountText="Amount" premiumIcon="Icon"/>
          <Object name="Amount" size="200 60"><Label/><TextValueUpdater/></Object>
          <Object name="Icon" position="-1 0"/>
        </Object>)");
    Step();
    auto& amount = Find<TextValueUpdater>("Amount");
    EXPECT_EQ(amount.TargetValue(), player->PremiumMoney());
    // The icon sits one unit left of the window at (3, 4), which gives (2, 4) in the world.
    EXPECT_EQ(PremiumCurrencyWindow::Instance()->PremiumTarget(), Vec3(2, 4, 0));
    Sanctuary::Events::LevelSelectMenuOpened("FirstHouse", 3, 0);
    Wait(0.3f);
    // The window has moved up by 2.5, from 4 to 6.5. The wait of 0.3 seconds outlasts the tween of
    // 0.2.
    EXPECT_FLOAT_EQ(Find("Hats").Position().y, 6.5f);
    Sanctuary::Events::LevelSelectMenuClosed();
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Find("Hats").Position().y, 4);
    player->SetPremiumMoney(player->PremiumMoney() + 7);
    // No frame passes in between: the new target is set while the balance changes, even if the
    // shown number is still counting.
    EXPECT_EQ(amount.TargetValue(), player->PremiumMoney());
}

TEST_F(SanctuaryScene, TheFirstVisitsIntroFliesOverTheGardenAndThenTellsItsStory) {
    Enter(1);
    int completed = 0;
    Sanctuary::Events::SanctuaryIntroCompleteEvent.Subscribe(player.get(), [&] { ++completed; });
    Controller().ShowSanctuaryIntro();
    EXPECT_EQ(CameraAt(), Vec2(Scenes::Find("TutorialFlight/Start")->Position()));
    // Three seconds in, the flight is still on its way and the story has not begun; after 6.1 in
    // all the camera is at the end and it has.
    Wait(3);
    EXPECT_FALSE(NarrativeManager::Instance()->InProgress());
    Wait(3.1f);
    EXPECT_EQ(CameraAt(), Vec2(Scenes::Find("TutorialFlight/End")->Position()));
    EXPECT_TRUE(NarrativeManager::Instance()->InProgress());
    EXPECT_EQ(completed, 0) << "the story is still being told";
}

TEST_F(SanctuaryScene, EachTileEffectPoolCoversTheLargestRenovationZone) {
    Enter();
    // Cells are counted per tile asset, so all cells painted with the same tile form one zone.
    std::map<const Tile*, int> cells;
    const Tilemap& zones = *Controller().ZoneTilemap();
    zones.CellBounds().ForEach([&](Int2 cell) {
        if (const Ref<Tile> tile = zones.GetTile(cell)) {
            ++cells[tile.Get()];
        }
    });
    // These tiles mark something other than a single renovation and would inflate the maximum.
    // Erasing by address works because loading the asset yields the same tile that the map holds.
    for (const char* marker : {"FirstHouse", "Lakeside", "Dirty"}) {
        cells.erase(DataAsset::Load<Tile>(fmt::format("tiles/sanctuary/Zone/{}", marker)).Get());
    }
    // The maximum of an empty range is undefined, so there must be at least one zone left.
    ASSERT_FALSE(cells.empty());
    const int largest = std::ranges::max(cells | std::views::values);
    for (const Ref<ObjectPooler>& pool :
         {Controller().RemoveDirtyTileEffectPool(), Controller().RemoveDecorationEffectPool(),
          Controller().AddDecorationEffectPool()}) {
        EXPECT_GE(pool->PoolSize(), largest) << pool->Component::GetObject().Name();
    }
}

TEST_F(SanctuaryScene, NoKeeperIdlesOrWorksWhereAPetRests) {
    Enter();
    // A keeper's figure is about two units tall, and a keeper and a pet side by side about a unit wide: a pet behind
    // that, or under the keeper's feet, is hidden or trodden on.
    const auto hides = [](Vec2 keeper, Vec2 pet) {
        // Measured from the keeper's feet, with strict limits: a pet at (0.5, 1.5) counts as
        // hidden, one at (0, 2) or (1, 0) does not.
        const Vec2 offset = pet - keeper;
        return std::abs(offset.x) < 1 && offset.y > -1 && offset.y < 2;
    };
    // A path that leads nowhere gives an empty list, which lets features without pet spots be
    // asked as well.
    const auto spotsUnder = [](const std::string& path) {
        std::vector<Ref<Object>> spots;
        if (const Ref<Object> root = Scenes::Find(path)) {
            spots = root->Children();
        }
        return spots;
    };
    for (const char* house : {"FirstHouse", "Lakeside"}) {
        SCOPED_TRACE(house);
        const std::string habitat = fmt::format("/World/{}/", house);
        std::vector<Ref<Object>> pets = spotsUnder(habitat + "PetIdle");
        for (const Ref<Object>& feature : spotsUnder(habitat + "Renovations")) {
            std::ranges::copy(spotsUnder(feature->Path() + "/PetSpots"), std::back_inserter(pets));
        }
        // The chopper's landing spot is kept clear like a resting place.
        pets.push_back(Scenes::Find(habitat + "Chopper/Landing"));
        // Guards against passing for nothing: if the paths no longer matched, the lists would be
        // empty and no pair would be compared.
        ASSERT_GT(pets.size(), 8u);
        for (const char* kind : {"KeeperIdle", "Props", "Fountains", "Hammer"}) {
            const std::vector<Ref<Object>> keepers = spotsUnder(habitat + kind);
            ASSERT_FALSE(keepers.empty()) << kind;
            for (const Ref<Object>& keeper : keepers) {
                for (const Ref<Object>& pet : pets) {
                    EXPECT_FALSE(hides(keeper->Position(), pet->Position()))
                        << keeper->Path() << " and " << pet->Path();
                }
            }
        }
    }
}

} // namespace
