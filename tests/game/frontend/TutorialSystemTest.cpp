/*
 * Gives small tutorials, written as XML, to the tutorial system of the init scene and checks which
 * ones run, which step they are at and what they do to dialogs, the ring, input and cooking.
 * Install puts in a configuration, makes a fresh player and starts the system again, so a test can
 * call it once for each case. After that, triggers start tutorials and events move their current
 * steps on. Dialogs and rings follow over later frames, so tests step the game before they look at
 * them. Scenes are loaded where a ring needs an object and a camera.
 */
#include "game/frontend/tutorial/TutorialSystem.h"

#include "engine/assets/Json.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/input/CustomGraphicRaycaster.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"
#include "game/frontend/tutorial/Tutorial.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/SanctuaryWelcomePopUp.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using TutorialState = Tutorial::State;

/// The real tutorial system of the init scene, with tutorials that each test installs, a player, and the analytics
/// that the tutorials report.
class Tutorials : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Each line has its own text in every language, so AwaitLine can tell them apart. The
        // tests wait for the English ones.
        AddFile("text/Tutorial/fixture.json", R"({
            "Fix_One": {"English": "One", "Spanish": "Uno", "German": "Eins"},
            "Fix_Two": {"English": "Two", "Spanish": "Dos", "German": "Zwei"},
            "Fix_Three": {"English": "Three", "Spanish": "Tres", "German": "Drei"}})");
        AddFile("scenes/House1Restaurant1.xml", "<Scene/>");
        AddFile("assets/Level.xml", "<RestaurantState/>");
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
        // The next statement dereferences the analytics plugin, so the plugins must have finished
        // loading.
        ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() >= 1; }));
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            &listener, [this](const std::string& name, const AnalyticParameters&) {
                // Leaves out events that are not about tutorials and drops whatever stands before
                // "TUTORIAL.", so tests compare only the part that tutorials decide.
                if (const std::size_t at = name.find("TUTORIAL."); at != std::string::npos) {
                    reported.push_back(name.substr(at));
                }
            });
    }

    void TearDown() override {
        // Ends the profile while the foundation is still up. Left to the fixture's own
        // destruction, it would go only after TearDown had finished.
        player.reset();
        FoundationTest::TearDown();
    }

    void Install(std::string_view tutorials, std::string_view houses = "") {
        // The order matters: the configuration first, then a new player under it, and Init last,
        // so that the tutorials are set up against the new save. What was reported on the way is
        // dropped at the end.
        ConfigPlugin::Instance()->UseConfig(GameConfig::Config::CreateFromXml(
            fmt::format("<root><houses>{}</houses><tutorials>{}</tutorials></root>", houses, tutorials)));
        player.reset();
        player.emplace("tester");
        System().Init();
        reported.clear();
    }

    void ReachLevel(int level) {
        // Completes one level after another and cannot go back: a player already at or past the
        // level is left alone.
        while (player->LevelIndex() < level) {
            player->FakeProcessLevelComplete(player->LevelIndex());
        }
    }

    static TutorialSystem& System() { return *TutorialSystem::Instance(); }
    // Only for tutorials that were installed, as the result is dereferenced. Where a tutorial may
    // be missing, a test asks GetTutorial itself and compares with null.
    static Tutorial& Get(std::string_view id) { return *System().GetTutorial(id); }
    static NarrativeDialog& Dialog() { return *NarrativeManager::Instance()->Dialog(); }

    // The ids in the system's own order with a space between them, or an empty text when nothing
    // runs. The tests rely on that order too.
    static std::string ActiveIds() {
        std::string ids;
        for (const Tutorial* each : System().ActiveTutorials()) {
            ids += (ids.empty() ? "" : " ") + each->Id();
        }
        return ids;
    }

    /// Until the dialog shows this whole line.
    bool AwaitLine(std::string_view text) {
        return StepUntil([text] {
            // The dialog is looked up anew in each frame, since a step may bring in another one.
            // It must exist and be visible before its text is read.
            const Ref<NarrativeDialog> dialog = NarrativeManager::Instance()->Dialog();
            return dialog && dialog->GetObject().IsActiveInTree() &&
                   dialog->GetObject().Find("Bubble/Text")->GetComponent<Label>()->Text() == text;
        });
    }

    Owner listener;
    // Report names in the order they came, from "TUTORIAL." on. Install empties the list.
    std::vector<std::string> reported;
    std::optional<PlayerData::Profile> player;
};

} // namespace

TEST_F(Tutorials, ATriggerStartsEveryTutorialThatMayRunAndRestartsOneThatRuns) {
    Install(R"(
        <tutorial id="first" trigger="go"><tutorialStep event="done"/><tutorialStep event="again"/></tutorial>
        <tutorial id="second" trigger="go" prereq="first"><tutorialStep event="later"/></tutorial>
        <tutorial id="third" trigger="go" suppressor="first"><tutorialStep event="other"/></tutorial>
        <tutorial id="after" trigger="tutorial_complete_first" prereq="first"><tutorialStep event="x"/></tutorial>
        <tutorial id="chained" trigger="tutorial_complete_first"><tutorialStep event="again"/></tutorial>)");

    // Triggers are matched with their case, so "Go" starts nothing.
    EXPECT_FALSE(System().HandleTutorialTrigger("Go"));
    EXPECT_TRUE(System().HandleTutorialTrigger("go"));
    // "second" needs "first" to be complete, so it stays out. "third" would be suppressed by a
    // complete "first", but that one has only started, so it runs.
    EXPECT_EQ(ActiveIds(), "first third");
    EXPECT_EQ(Get("second").GetState(), TutorialState::Inactive);
    EXPECT_TRUE(TutorialSystem::TutorialInProgress());

    // Running ones start over, and nothing is new.
    System().HandleTutorialEvent("done");
    EXPECT_EQ(Get("first").CurrentStep(), 1);
    // The result tells whether a tutorial started that was not running before. Here both run
    // already: "first" falls back from step 1 to step 0, and the answer is still false.
    EXPECT_FALSE(System().HandleTutorialTrigger("go"));
    EXPECT_EQ(Get("first").CurrentStep(), 0);

    // The one that follows starts before the first is saved, so its prerequisite is not yet met, and it does not
    // hear the event that completed the first.
    System().HandleTutorialEvent("done");
    // This is the last step of "first", and its completion raises the trigger
    // "tutorial_complete_first". "chained" waits for "again" as well, yet must still be active
    // afterwards.
    System().HandleTutorialEvent("again");
    EXPECT_EQ(ActiveIds(), "third chained");
    EXPECT_EQ(Get("after").GetState(), TutorialState::Inactive);
    EXPECT_EQ(Get("chained").GetState(), TutorialState::Active);
    EXPECT_TRUE(player->IsTutorialComplete("first"));

    // Now the second may run, and the third, suppressed by the first, gives way.
    EXPECT_TRUE(System().HandleTutorialTrigger("go"));
    // "chained" was running already and keeps its place ahead of the new one. "first" is complete
    // and does not start again.
    EXPECT_EQ(ActiveIds(), "chained second");
    EXPECT_EQ(Get("first").GetState(), TutorialState::Complete);
    EXPECT_EQ(Get("third").GetState(), TutorialState::Inactive);
    // STEP_00 appears twice because "first" was restarted after its first step. Its last step is
    // reported as COMPLETED and not as a step, and "third" giving way is not reported at all.
    // CHAINED.STARTED comes before FIRST.COMPLETED, which shows the order described above.
    EXPECT_THAT(reported,
                ElementsAre("TUTORIAL.FIRST.STARTED", "TUTORIAL.THIRD.STARTED", "TUTORIAL.FIRST.STEP_00",
                            "TUTORIAL.FIRST.STARTED", "TUTORIAL.THIRD.STARTED", "TUTORIAL.FIRST.STEP_00",
                            "TUTORIAL.CHAINED.STARTED", "TUTORIAL.FIRST.COMPLETED", "TUTORIAL.SECOND.STARTED"));
}

TEST_F(Tutorials, StateFollowsTheSavePrerequisiteAndSuppressor) {
    Install("", R"(<house name="FirstHouse"><restaurant theme="Flatbread"/></house>)");
    // The save that the cases below are judged against: one finished tutorial, "done", and one
    // upgrade of level 1 in the first restaurant of FirstHouse.
    player->SetTutorialComplete("done");
    PlayerData::RestaurantData& restaurant = *player->GetHouse("FirstHouse")->GetRestaurant(0);
    restaurant.Upgrades.push_back({.Name = "Griddle", .Level = 1});

    // An empty prereq or suppressor sets no condition.
    struct Case {
        const char* id;
        const char* prereq;
        const char* suppressor;
        TutorialState expected;
    };
    for (const Case& each : {
             // The first four cases rank the rules: a finished tutorial is complete even if its
             // prerequisite is missing, a missing prerequisite keeps one inactive, and a finished
             // suppressor wins over a prerequisite that is met, while an unfinished one has no
             // effect. The others read the suppressor as a purchase. Only house FirstHouse with
             // restaurant 0 has one; another index, a word for the index, an unknown house,
             // missing parts or another kind of upgrade suppress nothing. "done_and_more" must not
             // pass for "done".
             Case{"done", "missing", "", TutorialState::Complete},
             Case{"t", "missing", "", TutorialState::Inactive},
             Case{"t", "done", "done", TutorialState::Inactive},
             Case{"t", "", "open", TutorialState::WaitingToActivate},
             Case{"t", "", "upgrade_anypurchase_FirstHouse_0", TutorialState::Inactive},
             Case{"t", "", "upgrade_anypurchase_FirstHouse_1", TutorialState::WaitingToActivate},
             Case{"t", "", "upgrade_anypurchase_FirstHouse_one", TutorialState::WaitingToActivate},
             Case{"t", "", "upgrade_anypurchase_Nowhere_0", TutorialState::WaitingToActivate},
             Case{"t", "", "upgrade_anypurchase", TutorialState::WaitingToActivate},
             Case{"t", "", "upgrade_other_FirstHouse_0", TutorialState::WaitingToActivate},
             Case{"t", "", "done_and_more", TutorialState::WaitingToActivate},
         }) {
        // Built directly and not through Install, so the system knows nothing of it and
        // UpdateState alone decides the state.
        Tutorial tutorial({.Id = each.id,
                           .PreReq = each.prereq,
                           .Suppressor = each.suppressor,
                           .Trigger = "go",
                           .Steps = {{.Event = "end"}}});
        tutorial.UpdateState();
        EXPECT_EQ(tutorial.GetState(), each.expected) << each.id << " " << each.prereq << " " << each.suppressor;
    }
    // The upgrade is still listed, but at level 0 it does not count as a purchase, so the same
    // suppressor no longer holds.
    restaurant.Upgrades.back().Level = 0;
    Tutorial tutorial(
        {.Id = "t", .Suppressor = "upgrade_anypurchase_FirstHouse_0", .Trigger = "go", .Steps = {{.Event = "end"}}});
    tutorial.UpdateState();
    EXPECT_EQ(tutorial.GetState(), TutorialState::WaitingToActivate);
}

TEST_F(Tutorials, MalformedTutorialsAndActionsAreLoggedAndSkipped) {
    Install(R"(
        <tutorial id="noSteps" trigger="go"/>
        <tutorial id="noTrigger"><tutorialStep event="x"/></tutorial>
        <tutorial id="endless" trigger="go"><tutorialStep event="x"/><tutorialStep/></tutorial>
        <tutorial id="fine" trigger="go"><tutorialStep event="x"/></tutorial>)");
    // One has no steps, one has no trigger, and one ends in a step without an event. Each is left
    // out on its own, so "fine" from the same configuration still runs.
    for (const char* id : {"noSteps", "noTrigger", "endless"}) {
        EXPECT_EQ(System().GetTutorial(id), nullptr) << id;
    }
    EXPECT_EQ(log.Lines("skipped").size(), 3);
    EXPECT_TRUE(System().HandleTutorialTrigger("go"));
    EXPECT_EQ(ActiveIds(), "fine");

    std::vector<int> maxCustomers;
    std::vector<std::vector<std::string>> orders;
    RestaurantEvents::SetMaxCustomersEvent.Subscribe(&listener, [&](int count) { maxCustomers.push_back(count); });
    RestaurantEvents::SetNextCustomerOrderEvent.Subscribe(
        &listener, [&](const std::vector<std::string>& foods) { orders.push_back(foods); });
    // A step made by hand is enough, because HandleAction carries out an action without a running
    // tutorial.
    TutorialStep step({.Event = "x"});
    // An action is a name followed by its arguments, parted by underscores:
    // "setNextCustomerOrder_Dough_Lemonade" orders two foods.
    for (const char* action :
         {"setMaxCustomers", "setMaxCustomers_two", "setMaxCustomers_2", "worldmapZoomPet", "sing_loudly",
          "openLevelStartMenu", "setNextCustomerOrder_Dough_Lemonade", "setNextCustomerOrder"}) {
        step.HandleAction({action});
    }
    // Of the three attempts only the one with a number gets through; a missing number and the word
    // "two" raise no event.
    EXPECT_THAT(maxCustomers, ElementsAre(2));
    // An order without foods is not an error: it is passed on as an empty list.
    EXPECT_THAT(orders, ElementsAre(ElementsAre("Dough", "Lemonade"), ElementsAre()));
    // Three lines came from the tutorials above, so four of the eight actions were logged as
    // skipped.
    EXPECT_EQ(log.Lines("skipped").size(), 7);
}

TEST_F(Tutorials, SwitchesTurnBurningAndWaitingOffAndTheLabelShowsWhileFoodMayNotBurn) {
    TutorialStep step({.Event = "x"});
    Object& label = Find("TutorialSystem/Overlay/WaitingToCook");
    step.HandleAction({"disableBurning"});
    step.HandleAction({"disableWaitTimes"});
    // The switches are static values read through a dereference, so they hold beyond the step that
    // set them until another action or a reset changes them.
    EXPECT_FALSE(*TutorialSystem::BurningEnabled);
    EXPECT_FALSE(*TutorialSystem::WaitTimesEnabled);
    EXPECT_TRUE(label.IsActive());
    EXPECT_FALSE(label.GetComponent<Label>()->Text().empty());
    step.HandleAction({"enableBurning"});
    step.HandleAction({"enableWaitTimes"});
    EXPECT_TRUE(*TutorialSystem::BurningEnabled);
    EXPECT_TRUE(*TutorialSystem::WaitTimesEnabled);
    EXPECT_FALSE(label.IsActive());

    // A game reset lets food burn and guests wait again.
    step.HandleAction({"disableBurning"});
    step.HandleAction({"disableWaitTimes"});
    // Clearing what lasts until a reset brings both switches back to true without any enabling
    // action.
    Statics::Clear(Lifetime::UntilReset);
    EXPECT_TRUE(*TutorialSystem::BurningEnabled);
    EXPECT_TRUE(*TutorialSystem::WaitTimesEnabled);
}

TEST_F(Tutorials, ALevelOffersItsOwnTriggerThenItsTargetThenItsLimit) {
    // The level's own trigger is built from the house, the restaurant, the level and the sublevel:
    // LevelNum 1 and SublevelIndex 2 in FirstHouse give "gameplay_FirstHouse_0_1_2".
    const std::string_view tutorials = R"(
        <tutorial id="level" trigger="gameplay_FirstHouse_0_1_2"><tutorialStep event="x"/></tutorial>
        <tutorial id="target" trigger="gameplay_target_likes"><tutorialStep event="x"/></tutorial>
        <tutorial id="limit" trigger="gameplay_limit_not_overcook"><tutorialStep event="x"/></tutorial>)";
    struct Case {
        int level;
        const char* target;
        const char* limit;
        const char* started;
    };
    // In the first case all three tutorials would fit, but only the most particular one starts.
    // Level 0 has no tutorial of its own, so the target is tried; "money" has none either, so the
    // limit is tried; with no limit nothing starts.
    for (const Case& each : {Case{1, "likes", "not_overcook", "level"}, Case{0, "likes", "not_overcook", "target"},
                             Case{0, "money", "not_overcook", "limit"}, Case{0, "money", "", ""}}) {
        // Installed again for each case, so that a tutorial started by the case before is not
        // still running.
        Install(tutorials);
        RestaurantInit init;
        init.HouseId = "FirstHouse";
        init.LevelNum = each.level;
        init.SublevelIndex = 2;
        init.Target = each.target;
        init.Limit = each.limit;
        // The event's listener writes its answer into init: NewGoal is true just when one of the
        // offers started a tutorial.
        RestaurantEvents::RestaurantLevelStartedEvent.Raise(init);
        EXPECT_EQ(ActiveIds(), each.started);
        EXPECT_EQ(init.NewGoal, !std::string_view(each.started).empty()) << each.started;
    }
}

TEST_F(Tutorials, LinesButTheLastOfferToContinueAndTheRingComesWithTheLast) {
    LoadScene(R"(<Object name="Main Camera"><Camera orthoSize="540" keepWidth="true"/></Object>
                 <Object name="Target"/>)");
    Install(R"(
        <tutorial id="talk" trigger="go">
          <tutorialStep event="narrationComplete" highlight="Target" camera="Main Camera">
            <narration speech="Fix_One" x="10" y="20"/>
            <narration speech="Fix_Two" continue="true"/>
            <narration speech="Fix_Three" y="-30" continue="False"/>
          </tutorialStep>
          <tutorialStep event="tap"/>
        </tutorial>)");
    System().HandleTutorialTrigger("go");
    // A reference into the installed tutorial, good only until the next Install.
    const TutorialStep& step = Get("talk").GetStep(0);
    ASSERT_TRUE(AwaitLine("One"));
    // Each line stands where it says, from where the dialog's template puts it.
    const Vec2 home(0, 24);
    // The first line does not ask for a continue button, but gets one because others follow it.
    // While it is up, input behind the dialog is blocked and the ring is not even requested.
    EXPECT_TRUE(Dialog().ShowContinueButton());
    EXPECT_TRUE(Dialog().BlockBackgroundInput());
    EXPECT_EQ(Dialog().GetObject().AnchoredPosition(), home + Vec2(10, 20));
    EXPECT_FALSE(System().HighlightPending());

    Dialog().ContinueButton();
    ASSERT_TRUE(AwaitLine("Two"));
    EXPECT_EQ(step.CurrentNarrationIndex(), 1);
    EXPECT_TRUE(Dialog().ShowContinueButton());
    Dialog().ContinueButton();
    ASSERT_TRUE(AwaitLine("Three"));
    // The last line has no button, so the background must be open again, or the player could not
    // reach the ringed target.
    EXPECT_FALSE(Dialog().ShowContinueButton());
    EXPECT_FALSE(Dialog().BlockBackgroundInput());
    // Offsets are taken from home each time and do not add up: this line stands at (0, -6), not at
    // (10, 14), and a missing x counts as 0.
    EXPECT_EQ(Dialog().GetObject().AnchoredPosition(), home + Vec2(0, -30));
    EXPECT_EQ(System().HighlightedObject().Get(), &Find("Target"));
    EXPECT_EQ(Get("talk").CurrentStep(), 0);

    // Moves past the last line, which has no button to do it. The end of the narration is the
    // event that the step waits for, and with the step its ring goes too.
    Dialog().SetAdvance(true);
    EXPECT_TRUE(StepUntil([] { return Get("talk").CurrentStep() == 1; }));
    EXPECT_EQ(System().HighlightedObject(), nullptr);
    EXPECT_FALSE(Find("TutorialSystem/Overlay/Highlight").IsActive());
}

TEST_F(Tutorials, AStepCountsOnlyTheLinesOfItsOwnNarrationWhetherOrNotItsDialogReplacesTheLast) {
    // An empty name means the usual TutorialDialog, so the second narration reuses the first one's
    // dialog; the other name brings in a different one.
    for (const char* dialog : {"", "TutorialDialogTop"}) {
        Install(fmt::format(R"(
            <tutorial id="two" trigger="go">
              <tutorialStep event="tap"><narration speech="Fix_One"/></tutorialStep>
              <tutorialStep event="narrationComplete" narrationDialog="{}">
                <narration speech="Fix_Two" continue="true"/><narration speech="Fix_Three" continue="true"/>
              </tutorialStep>
              <tutorialStep event="end"/>
            </tutorial>)",
                            dialog));
        System().HandleTutorialTrigger("go");
        ASSERT_TRUE(AwaitLine("One"));
        // Ends the first step while "One" is still showing, so its narration is cut off by the
        // next.
        System().HandleTutorialEvent("tap");
        ASSERT_TRUE(AwaitLine("Two")) << dialog;
        EXPECT_EQ(Dialog().GetObject().Name(), *dialog ? dialog : "TutorialDialog");
        EXPECT_EQ(Get("two").CurrentStep(), 1);
        // If the cut-off line counted for this step, the index would already be past 0, and the
        // step could end before its own lines were read.
        EXPECT_EQ(Get("two").GetStep(1).CurrentNarrationIndex(), 0) << dialog;

        Dialog().ContinueButton();
        ASSERT_TRUE(AwaitLine("Three"));
        // The last line has just appeared but has not been answered, so the step must wait. Its
        // continue="true" gives it a button, and pressing that ends the step.
        EXPECT_EQ(Get("two").CurrentStep(), 1);
        Dialog().ContinueButton();
        EXPECT_TRUE(StepUntil([] { return Get("two").CurrentStep() == 2; }));
        // The next round starts its own narration, so this one has to be over first.
        EXPECT_TRUE(StepUntil([] { return !NarrativeManager::Instance()->InProgress(); }));
    }
}

TEST_F(Tutorials, AHighlightWaitsForItsObjectAndLeavesOnlyItToTap) {
    // Each target switches on an object named after it with "Tapped" added, which is how a test
    // sees that a tap arrived. Big starts inactive, and its child Lid shows what happens to the
    // parts of a ringed object.
    LoadScene(R"XML(
        <Object name="Main Camera"><Camera orthoSize="540" keepWidth="true"/><ColliderRaycaster/></Object>
        <Object name="Small" position="-400 0">
          <BoxCollider size="60 60"/><PointerBindings onDown="/SmallTapped:Object.SetActive(true)"/>
        </Object>
        <Object name="Big" position="300 0" active="false">
          <BoxCollider size="400 400"/><PointerBindings onDown="/BigTapped:Object.SetActive(true)"/>
          <Object name="Lid"/>
        </Object>
        <Object name="SmallTapped" active="false"/><Object name="BigTapped" active="false"/>
        <Object name="Missing" active="false"/>)XML");
    const Camera& camera = Find<Camera>("Main Camera");
    const ColliderRaycaster& raycaster = Find<ColliderRaycaster>("Main Camera");
    const CustomGraphicRaycaster& narration = Find<CustomGraphicRaycaster>("Narration");
    // Kept from before the first highlight, to compare with at the end.
    const LayerMask original = raycaster.EventMask();
    Object& ring = Find("TutorialSystem/Overlay/Highlight");
    // Taps where the object appears on the screen, tells whether it heard the tap, and switches
    // the mark off again so that the next tap is judged on its own.
    const auto tap = [&](std::string_view name) {
        hands.Tap(camera.WorldToScreen(Vec2(Find(name).Position())));
        const bool tapped = Find(std::string(name) + "Tapped").IsActive();
        Find(std::string(name) + "Tapped").SetActive(false);
        return tapped;
    };

    System().HighlightObject("Big", 0, 0, "Main Camera");
    // Big is not active yet, so the request stays open and nothing is ringed, however many frames
    // pass.
    Step(3);
    EXPECT_EQ(System().HighlightedObject(), nullptr);
    Find("Big").SetActive(true);
    Step();
    ASSERT_EQ(System().HighlightedObject().Get(), &Find("Big"));
    // The object's children move to the tutorial layer with it; otherwise a part such as Lid would
    // be left behind on its old layer.
    EXPECT_EQ(Find("Big/Lid").Layer(), TutorialSystem::TutorialLayerIndex);
    EXPECT_TRUE(ring.IsActive());
    // The ring follows the object's size, but not strictly: Big, 400 wide, gives 2.6, while Small,
    // 60 wide, gives 1 and not the 0.39 that the same ratio would make.
    EXPECT_NEAR(ring.LocalScale().x, 2.6f, 0.01f);
    EXPECT_EQ(narration.BlockingMask(), LayerMask::Only(TutorialSystem::TutorialLayerIndex));
    // Only the tutorial layer still takes taps, and Small is not on it.
    EXPECT_FALSE(tap("Small"));
    EXPECT_TRUE(tap("Big"));

    // A second highlight gives the first one's layers and masks back before it takes its own.
    System().HighlightObject("Small", 0, 0, "Main Camera");
    Step();
    EXPECT_EQ(Find("Big/Lid").Layer(), 0);
    EXPECT_FLOAT_EQ(ring.LocalScale().x, 1);
    EXPECT_TRUE(tap("Small"));
    EXPECT_FALSE(tap("Big"));

    // Input comes back when what is ringed goes away before its step ends.
    Object& lid = Find("Big/Lid");
    System().HighlightObject("Lid", 0, 0, "Main Camera");
    Step();
    ASSERT_EQ(System().HighlightedObject().Get(), &lid);
    // Nobody calls HideHighlight here. The system has to notice by itself that the object is gone,
    // and the lid reference must not be used from here on.
    lid.Destroy();
    Step();
    EXPECT_FALSE(ring.IsActive());
    EXPECT_TRUE(tap("Small"));

    // Hiding forgets a request whose object has not appeared yet.
    System().HighlightObject("Missing", 0, 0, "Main Camera");
    System().HideHighlight();
    Find("Missing").SetActive(true);
    // An open request was met within one frame above, so two frames are enough to show that this
    // one is forgotten.
    Step(2);
    EXPECT_EQ(System().HighlightedObject(), nullptr);
    EXPECT_FALSE(ring.IsActive());
    EXPECT_EQ(raycaster.EventMask(), original);
    EXPECT_EQ(narration.BlockingMask(), narration.OriginalBlockingMask());
    EXPECT_TRUE(tap("Small"));
    EXPECT_TRUE(tap("Big"));
}

/// A ringed object may keep a spot for its ring: the ring goes there, takes the spot's size when it has one, and turns
/// long for a wide spot, while the tap still goes to the object.
TEST_F(Tutorials, ARingGoesToTheSpotItsObjectKeepsAndTakesItsShape) {
    // Wide's spot is larger than its collider. Round's spot lies off its centre and has no size,
    // so it gives only a place.
    LoadScene(R"XML(
        <Object name="Main Camera"><Camera orthoSize="540" keepWidth="true"/><ColliderRaycaster/></Object>
        <Object name="Wide" position="0 -200">
          <BoxCollider size="600 150"/><PointerBindings onDown="/WideTapped:Object.SetActive(true)"/>
          <Object name="RingSpot" size="700 200"/>
        </Object>
        <Object name="Round" position="400 200">
          <BoxCollider size="100 100"/>
          <Object name="RingSpot" position="-30 40"/>
        </Object>
        <Object name="WideTapped" active="false"/>)XML");
    const Camera& camera = Find<Camera>("Main Camera");
    const Camera& tutorialCamera = Find<Camera>("TutorialCamera");
    Object& ring = Find("TutorialSystem/Overlay/Highlight");
    const Image& ringImage = Find<Image>("TutorialSystem/Overlay/Highlight/Ring");
    // The ring's first sprite, remembered because the wide shape replaces it.
    const Asset<Sprite> round = ringImage.GetSprite();
    const auto expectAtItsSpot = [&](std::string_view spot) {
        // The spot and the ring are seen by different cameras, so their world positions cannot be
        // compared; their places on the screen can.
        const Vec2 wanted = camera.WorldToScreen(Vec2(Find(spot).Position()));
        const Vec2 shown = tutorialCamera.WorldToScreen(Vec2(ring.Position()));
        EXPECT_NEAR(shown.x, wanted.x, 1) << spot;
        EXPECT_NEAR(shown.y, wanted.y, 1) << spot;
    };

    // Takes both corners of the object's world rectangle to the screen, again so that things seen
    // by different cameras can be measured against each other.
    const auto widthOnScreen = [](const Camera& seenBy, const Object& object) {
        const Rect world = object.WorldRect();
        return seenBy.WorldToScreen(world.max).x - seenBy.WorldToScreen(world.min).x;
    };

    // Ringed while it grows, as a menu does when it moves in: the ring grows with it.
    Find("Wide").SetLocalScale(Vec2(0.5f));
    System().HighlightObject("Wide", 0, 0, "Main Camera");
    Step();
    // Doubles the object after it was ringed. A ring measured only once would stay half as wide as
    // the spot.
    Find("Wide").SetLocalScale(Vec2(1));
    Step();
    expectAtItsSpot("Wide/RingSpot");
    EXPECT_NE(ringImage.GetSprite(), round);
    EXPECT_FLOAT_EQ(ring.LocalScale().x, 1);
    // The spot is 700 by 200, which gives 3.5. The long ring takes its size directly and keeps a
    // scale of 1, so its shape comes from the size alone.
    EXPECT_NEAR(ring.Size().x / ring.Size().y, 3.5f, 0.01f);
    EXPECT_NEAR(widthOnScreen(tutorialCamera, ring), widthOnScreen(camera, Find("Wide/RingSpot")), 1);
    // The tap goes to the object's own centre: the spot guides the ring but takes no input from
    // the object.
    hands.Tap(camera.WorldToScreen(Vec2(Find("Wide").Position())));
    EXPECT_TRUE(Find("WideTapped").IsActive());

    System().HighlightObject("Round", 0, 0, "Main Camera");
    Step();
    expectAtItsSpot("Round/RingSpot");
    // The wide shape of the ring before must not linger.
    EXPECT_EQ(ringImage.GetSprite(), round) << "a spot without a size keeps the round ring";
    EXPECT_FLOAT_EQ(ring.Size().x, ring.Size().y);
}

TEST_F(Tutorials, ARingedObjectClosedWithItsMenuRingsWhatOpensItUntilItIsBack) {
    // The first step rings the opener and the second rings something inside the menu. That earlier
    // ring is what the system can fall back on when the menu closes.
    Install(R"(
        <tutorial id="menu" trigger="go">
          <tutorialStep event="opened" highlight="Opener" camera="Main Camera"/>
          <tutorialStep event="done" highlight="Menu/Target" camera="Main Camera"/>
        </tutorial>)");
    LoadScene(R"XML(
        <Object name="Main Camera"><Camera orthoSize="540" keepWidth="true"/><ColliderRaycaster/></Object>
        <Object name="Opener" position="-400 0"><BoxCollider size="60 60"/></Object>
        <Object name="Menu" position="300 0" active="false">
          <Object name="Target"><BoxCollider size="60 60"/></Object>
        </Object>)XML");
    Object& opener = Find("Opener");
    Object& menu = Find("Menu");
    Object& target = *menu.Find("Target");
    System().HandleTutorialTrigger("go");
    Step();
    ASSERT_EQ(System().HighlightedObject().Get(), &opener);
    menu.SetActive(true);
    System().HandleTutorialEvent("opened");
    Step();
    ASSERT_EQ(System().HighlightedObject().Get(), &target);

    // Target itself stays active here; it is hidden only through its parent, and that must be
    // enough to move the ring.
    menu.SetActive(false);
    Step(2);
    EXPECT_EQ(System().HighlightedObject().Get(), &opener);
    // An object that loses the ring gets its own layer back, or it would go on taking the taps
    // meant for the other.
    EXPECT_EQ(target.Layer(), 0);
    menu.SetActive(true);
    Step(2);
    EXPECT_EQ(System().HighlightedObject().Get(), &target);
    EXPECT_EQ(opener.Layer(), 0);
    EXPECT_TRUE(TutorialSystem::ShowsTheWay());

    // Leaving the scene takes the opener too. The step goes on, but while nothing is ringed and nothing is said, the
    // tutorial holds nothing up: the back key works in the next scene.
    menu.SetActive(false);
    opener.SetActive(false);
    Step(2);
    EXPECT_EQ(System().HighlightedObject(), nullptr);
    EXPECT_FALSE(TutorialSystem::ShowsTheWay());
    // The step never ended, so the ring returns as soon as there is something to ring, first on
    // the opener and then on the target.
    opener.SetActive(true);
    Step(2);
    EXPECT_EQ(System().HighlightedObject().Get(), &opener);
    EXPECT_TRUE(TutorialSystem::ShowsTheWay());
    menu.SetActive(true);
    Step(2);
    ASSERT_EQ(System().HighlightedObject().Get(), &target);

    // Its end takes the ring away for good.
    menu.SetActive(false);
    Step();
    // Finishes the step while its target is hidden. The wish to ring it must end with the step, or
    // opening the menu again would bring the ring back.
    System().HandleTutorialEvent("done");
    menu.SetActive(true);
    Step(2);
    EXPECT_EQ(System().HighlightedObject(), nullptr);
    EXPECT_FALSE(System().HighlightPending());
    // The raycaster is back at the default mask, so no limit on input outlives the tutorial.
    EXPECT_EQ(Find<ColliderRaycaster>("Main Camera").EventMask(), LayerMask());
}

TEST_F(Tutorials, LeavingALevelDropsItsTutorialsWithTheirDialogAndRingAndLetsFoodBurnAgain) {
    RestaurantRoundInfo::Create();
    // The ring goes on the TutorialCamera object, which is there without loading a scene for it.
    // The start actions switch burning and waiting off, and no action ever switches them on again,
    // so leaving the level has to do that.
    Install(R"(
        <tutorial id="level" trigger="gameplay_FirstHouse_0_0_0">
          <tutorialStep event="x" highlight="TutorialCamera" camera="TutorialCamera">
            <startAction type="disableBurning"/><startAction type="disableWaitTimes"/>
            <narration speech="Fix_One"/>
          </tutorialStep>
        </tutorial>
        <tutorial id="menu" trigger="go"><tutorialStep event="y"/></tutorial>)");
    States().SwitchStateTo(State("Level"), LoadingModeType::None);
    // The level state must be reached before the tutorial starts, so that the later switch counts
    // as leaving it.
    ASSERT_TRUE(StepUntil([] { return States().CurrentState() == State("Level"); }));
    // The numbers left unset are zero, which makes the trigger "gameplay_FirstHouse_0_0_0".
    RestaurantInit init;
    init.HouseId = "FirstHouse";
    RestaurantEvents::RestaurantLevelStartedEvent.Raise(init);
    System().HandleTutorialTrigger("go");
    ASSERT_TRUE(AwaitLine("One"));
    ASSERT_NE(System().HighlightedObject(), nullptr);

    States().SwitchStateTo(State("Garden"), LoadingModeType::None);
    ASSERT_TRUE(StepUntil([] { return States().CurrentState() == State("Garden"); }));
    // "menu" was started by a plain trigger and not by the level, so it runs on.
    EXPECT_EQ(ActiveIds(), "menu");
    // Dropped is not completed: the tutorial waits again and is not in the save, so the level can
    // offer it another time.
    EXPECT_EQ(Get("level").GetState(), TutorialState::WaitingToActivate);
    EXPECT_FALSE(player->IsTutorialComplete("level"));
    EXPECT_EQ(System().HighlightedObject(), nullptr);
    EXPECT_FALSE(NarrativeManager::Instance()->InProgress());
    // The dialog still exists and is only hidden, which is why it can be asked here.
    EXPECT_FALSE(Dialog().GetObject().IsActive());
    EXPECT_TRUE(*TutorialSystem::BurningEnabled);
    EXPECT_TRUE(*TutorialSystem::WaitTimesEnabled);
    EXPECT_FALSE(Find("TutorialSystem/Overlay/WaitingToCook").IsActive());
}

TEST_F(Tutorials, TheSanctuaryOffersTheLevelThenTheDailyRewardOrElseTheGraveyard) {
    const std::string_view tutorials = R"(
        <tutorial id="level0" trigger="sanctuary_open_level_0"><tutorialStep event="x"/></tutorial>
        <tutorial id="level8" trigger="sanctuary_open_level_8"><tutorialStep event="x"/></tutorial>
        <tutorial id="daily" trigger="daily_reward_trigger"><tutorialStep event="x"/></tutorial>
        <tutorial id="died" trigger="animal_died"><tutorialStep event="x"/></tutorial>)";
    const std::string_view houses = R"(<house name="FirstHouse"><restaurant/><pets><pet id="Rex"/></pets></house>)";
    struct Case {
        int level;
        bool rewardReady;
        const char* started;
    };
    // The reward is ready and Rex is dead in the first case too, yet at level 0 only the level's
    // tutorial starts. At level 8 it is joined by one other: the daily reward if it is ready, else
    // the graveyard.
    for (const Case& each : {Case{0, true, "level0"}, Case{8, true, "level8 daily"}, Case{8, false, "level8 died"}}) {
        Install(tutorials, houses);
        ReachLevel(each.level);
        // Done after Install, which makes a new player, and in every case, so that the reward
        // alone decides between "daily" and "died".
        AnimalGraveyard::Instance()->LoadFromString(Json::ToText(AnimalGraveyardData{.DeadAnimals = {"Rex"}}));
        if (!each.rewardReady) {
            // Moves the rewards on as of the server's present time, so that today's is no longer
            // ready.
            player->DailyRewards().MoveToNextDay(TimeManager::Instance()->GetServerUTC());
        }
        SanctuaryEvents::SanctuaryOpened();
        EXPECT_EQ(ActiveIds(), each.started) << each.level;
    }
}

TEST_F(Tutorials, PetsTheLevelSelectMapAndThePartnerMenuMoveStepsOnOnlyAsTheyShould) {
    // Step events are matched letter by letter, so "characterTutoiralComplete" has to keep this
    // spelling.
    Install(R"(
        <tutorial id="pet" trigger="go">
          <tutorialStep event="openedPetInteractionMenu_Rex"/>
          <tutorialStep event="pet_Rex"/>
          <tutorialStep event="levelselect_pet_tapped_Rex"/>
          <tutorialStep event="characterTutoiralComplete"/>
          <tutorialStep event="end"/>
        </tutorial>)",
            R"(<house name="FirstHouse"><restaurant/><pets><pet id="Rex" num_stars="3"/></pets></house>)");
    System().HandleTutorialTrigger("go");
    SanctuaryEvents::PetInteractionMenuOpened("Rex");
    EXPECT_EQ(Get("pet").CurrentStep(), 1);
    // Training a pet is not the petting that the step asks for: only the basic interaction moves
    // it on.
    SanctuaryEvents::PetInteracted("Rex", "FirstHouse", SanctuaryEvents::InteractionType::Training, {});
    EXPECT_EQ(Get("pet").CurrentStep(), 1);
    SanctuaryEvents::PetInteracted("Rex", "FirstHouse", SanctuaryEvents::InteractionType::Basic, {});
    EXPECT_EQ(Get("pet").CurrentStep(), 2);

    // A pet node answers only once the first level is behind the player.
    LoadScene(R"(<Object name="Node"><LevelSelectNodePet houseId="FirstHouse" locationNum="3"/></Object>)");
    // The node names a house and a location but no pet, so the system has to find out that it
    // stands for Rex.
    LevelSelectNodePet& node = Find<LevelSelectNodePet>("Node");
    SanctuaryEvents::PetNodeSelected(node);
    EXPECT_EQ(Get("pet").CurrentStep(), 2);
    // The same node is selected again, so the finished level is the only difference between the
    // two answers.
    ReachLevel(1);
    SanctuaryEvents::PetNodeSelected(node);
    EXPECT_EQ(Get("pet").CurrentStep(), 3);
    ChooseTutorialCharMenu::Events::CharacterTutorialCompleteEvent.Raise();
    EXPECT_EQ(Get("pet").CurrentStep(), 4);
}

TEST_F(Tutorials, TheWelcomeToTheSanctuaryShowsTheCoreLoopUntilThePlayerClosesIt) {
    Install(R"(
        <tutorial id="welcome" trigger="go">
          <tutorialStep event="coreloop_closed"><startAction type="showCoreLoop"/></tutorialStep>
        </tutorial>)");
    System().HandleTutorialTrigger("go");
    // The start action opens the pop-up, which needs time to move in before its button is tapped.
    ASSERT_TRUE(
        StepUntil([] { return SanctuaryWelcomePopUp::Instance() && SanctuaryWelcomePopUp::Instance()->IsFullyIn(); }));
    EXPECT_EQ(Find<Label>("SanctuaryWelcomePopUp/Panel/Loop/Rescue/Text").Text(), "Spend stars to rescue pets.");
    Tap("SanctuaryWelcomePopUp/Panel/Okay");
    Step();
    // Closing sends the event of the only step, so the tutorial is saved as complete a frame after
    // the tap, and the pop-up is then given time to disappear.
    EXPECT_TRUE(player->IsTutorialComplete("welcome"));
    EXPECT_TRUE(StepUntil([] { return !SanctuaryWelcomePopUp::Instance(); }));
}
