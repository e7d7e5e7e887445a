/*
 * Tests the checks on tutorials at two depths. The first fixture parses a small farm with the
 * tutorials of a test and asks the checker directly, with lambdas standing in for the speech and
 * dialog tables. The second writes a whole small game to disk, builds it and runs the complete
 * content check, so that highlights are looked up in real scenes and templates. Both use the same
 * farm, and many expected messages depend on what it has and lacks.
 */
#include "content/config/TutorialFaults.h"

#include "content/check/Checker.h"
#include "engine/Engine.h"
#include "engine/platform/Folders.h"
#include "game/data/config/Config.h"
#include "providers/settings/Settings.h"
#include "support/LogWatch.h"
#include "tools/content/ContentBuildTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A farm with one kitchen of two levels, a dog, and a sign in a crate; its task table sells the sign.
constexpr std::string_view Farm = R"(<houses><house name="Farm">
      <restaurant><kits><kit name="Dough"/></kits><machines><machine name="Oven"><level/></machine></machines>
        <foods><food name="Dough" kit="Dough"/><food name="Bread"><food name="Dough"/></food></foods>
        <upgrades><upgrade name="Oven"><level/></upgrade></upgrades>
        <levels><level><sublevel/></level><level><sublevel/></level></levels></restaurant>
      <pets><pet id="Dog"/></pets><crates><crate renovation="Sign"/></crates></house></houses>)";

// Keeps the configuration and the task groups as members, so a test can call Faults for a set of
// tutorials and then put further questions to the same configuration.
class TutorialFaultsTest : public testing::Test {
protected:
    // Parses the farm and the given tutorials afresh on each call, which replaces the
    // configuration of the call before. The world knows one speech, Hello, and one dialog, Bubble;
    // any other name must be reported. It holds a pointer to the task groups, so they have to be
    // filled before the checker runs.
    std::vector<std::string> Faults(std::string_view tutorials) {
        _config =
            GameConfig::Config::CreateFromXml(fmt::format("<root>{}<tutorials>{}</tutorials></root>", Farm, tutorials));
        _tasks = TaskGroupsFactory::CreateGroupsFromCSV("Group,Kind,Stars,Item,House,Theme,Food level,Icon\n"
                                                        "1,sanctuary upgrade,1,Sign,0,,,Sign\n");
        const TutorialWorld world{
            .hasSpeech = [](std::string_view key) { return key == "Hello"; },
            .hasDialog = [](std::string_view name) { return name == "Bubble"; },
            .tasks = &_tasks,
        };
        return FindTutorialFaults(*_config, world);
    }

    /// One tutorial of one step.
    std::vector<std::string> FaultsOfStep(std::string_view step, std::string_view trigger = "first_upgrade") {
        // The default trigger is a valid one, so the step is all that can be at fault. When a
        // trigger is under test, the caller passes a valid step instead.
        return Faults(fmt::format(R"(<tutorial id="t" trigger="{}">{}</tutorial>)", trigger, step));
    }

    LogWatch log;
    // Filled by Faults and null before its first call, so a test that reads it must call Faults
    // first.
    std::unique_ptr<GameConfig::Config> _config;
    TaskGroups _tasks;
};

TEST_F(TutorialFaultsTest, EveryWordOfTheVocabularyThatNamesWhatExistsIsTaken) {
    // Names are joined with underscores and indices count from 0: gameplay_Farm_0_1_0 is house
    // Farm, restaurant 0, level 1, sublevel 0, the last sublevel the farm has. A task type may
    // hold a space, so "sanctuary upgrade_Sign" splits into the type and the item Sign. The index
    // in sanctuary_open_level_12 passes although the farm has two levels; it only has to be a
    // number.
    EXPECT_THAT(Faults(R"(
        <tutorial id="first" trigger="gameplay_Farm_0_1_0">
          <tutorialStep event="gameplay_tap_Dough" narrationDialog="Bubble">
            <startAction type="setNextCustomerOrder_Bread_Dough"/><startAction type="setMaxCustomers_1"/>
            <startAction type="disableBurning"/><narration speech="Hello"/></tutorialStep>
          <tutorialStep event="narrationComplete"><endAction type="enableBurning"/></tutorialStep></tutorial>
        <tutorial id="next" trigger="tutorial_complete_first" prereq="first" suppressor="upgrade_anypurchase_Farm_0">
          <tutorialStep event="upgrade_purchase_Oven"><startAction type="worldmapZoomPet_Dog"/></tutorialStep>
          <tutorialStep event="task_complete_sanctuary upgrade_Sign"/><tutorialStep event="pet_Dog"/>
          <tutorialStep event="openedCrate_Farm_Sign"/><tutorialStep event="upgrade_open_Farm_0"/></tutorial>
        <tutorial id="goal" trigger="gameplay_target_likes" suppressor="first"><tutorialStep event="usedTrash"/></tutorial>
        <tutorial id="limit" trigger="gameplay_limit_dont_use_trash"><tutorialStep event="usedTrash"/></tutorial>
        <tutorial id="crate" trigger="Farm_Sign"><tutorialStep event="openedLevelStartMenu_Farm_0_1"/></tutorial>
        <tutorial id="home" trigger="sanctuary_open_level_12"><tutorialStep event="characterTutoiralComplete"/>
        </tutorial>)"),
                IsEmpty());
}

TEST_F(TutorialFaultsTest, RefusesATutorialThatCouldNeverStartOrEnd) {
    for (
        const auto& [tutorials, fault] : {
            // Only the first entry spells out std::pair. It fixes the element type, and the braced
            // entries after it are converted to that.
            std::pair{R"(<tutorial trigger="first_upgrade"><tutorialStep event="playButton"/></tutorial>)",
                      "tutorial 1: it has no id"},
            {R"(<tutorial id="a" trigger="first_upgrade"><tutorialStep event="playButton"/></tutorial>
                 <tutorial id="a" trigger="animal_died"><tutorialStep event="playButton"/></tutorial>)",
             "tutorial a: there is an earlier tutorial of this id"},
            {R"(<tutorial id="a" trigger="first_upgrade"/>)", "tutorial a: it has no <tutorialStep>"},
            {R"(<tutorial id="a"><tutorialStep event="playButton"/></tutorial>)", "tutorial a: it has no trigger"},
            {R"(<tutorial id="a" trigger="first_upgrade" prereq="b"><tutorialStep event="playButton"/></tutorial>)",
             "its prerequisite \"b\" is no tutorial"},
            {R"(<tutorial id="a" trigger="first_upgrade" suppressor="b"><tutorialStep event="playButton"/></tutorial>)",
             "there is no tutorial \"b\""},
            {R"(<tutorial id="a" trigger="first_upgrade" suppressor="upgrade_anypurchase_Farm">
                   <tutorialStep event="playButton"/></tutorial>)",
             "\"Farm\" is no house followed by 1 number(s)"},
            {R"(<tutorial id="a" trigger="first_upgrade" suppressor="upgrade_anypurchase_Farm_1">
                   <tutorialStep event="playButton"/></tutorial>)",
             "there is no restaurant \"Farm_1\""},
            {R"(<tutorial id="a" trigger="first_upgrade" suppressor="upgrade_ownership_Farm_0">
                   <tutorialStep event="playButton"/></tutorial>)",
             "is neither a tutorial nor an upgrade_anypurchase"},
        }) {
        // Exactly one fault is allowed for each case, so a single mistake must not set off further
        // messages. A tutorial without an id is named by its position, counted from 1, and of two
        // tutorials with the same id only the later is reported.
        EXPECT_THAT(Faults(tutorials), ElementsAre(HasSubstr(fault))) << tutorials;
    }
}

// Each trigger is wrong in one part, and the message must name that part. Farm has one restaurant
// and two levels, so the restaurant index 1 and the level index 2 are the first ones out of range.
// Farm_Gate is read as house and crate, and only the crate Sign exists.
TEST_F(TutorialFaultsTest, RefusesATriggerThatTheGameNeverRaises) {
    for (const auto& [trigger, fault] : {
             std::pair{"sanctuary_opened", "the tutorials have no trigger \"sanctuary_opened\""},
             {"gameplay_Farm_0_2_0", "there is no sublevel \"Farm_0_2_0\""},
             {"gameplay_Farm_1_0_0", "there is no restaurant \"Farm_1_0_0\""},
             {"gameplay_Barn_0_0_0", "there is no house \"Barn\""},
             {"gameplay_Farm_0_0", "is no house followed by 3 number(s)"},
             {"gameplay_target_stars", "there is no target \"stars\""},
             {"gameplay_limit_no_burning", "there is no limit \"no_burning\""},
             {"sanctuary_open_level_one", "\"one\" is no level index"},
             {"levelselect_pet_tapped_narration_complete_Cat", "there is no pet \"Cat\""},
             {"tutorial_complete_b", "there is no tutorial \"b\""},
             {"Farm_Gate", "there is no crate \"Farm_Gate\""},
         }) {
        EXPECT_THAT(FaultsOfStep(R"(<tutorialStep event="playButton"/>)", trigger), ElementsAre(HasSubstr(fault)))
            << trigger;
    }
}

// Covers the event, the actions, the speech and the dialog of a step. What a name refers to has to
// exist in the right place: Dog is a pet of the farm, yet task_complete_pawvale_Dog is refused
// because the task table has no such rescue. Actions are split at underscores and their parts are
// counted, so setMaxCustomers with none and pauseGameplay_now with one are both wrong. In
// setNextCustomerOrder_Bread_Soup each food is looked up by itself, and only Soup is reported.
TEST_F(TutorialFaultsTest, RefusesAStepThatNamesAnUnknownEventActionOrText) {
    for (const auto& [step, fault] : {
             std::pair{"<tutorialStep/>", "step 1: it has no event, so it never ends"},
             {R"(<tutorialStep event="tappedDough"/>)", "the tutorials have no step event \"tappedDough\""},
             {R"(<tutorialStep event="gameplay_tap_Spoon"/>)", "there is no kit or machine \"Spoon\""},
             {R"(<tutorialStep event="task_complete_pawvale_Dog"/>)", "there is no task \"pawvale_Dog\""},
             {R"(<tutorialStep event="task_complete_Sign"/>)", "\"Sign\" is no task type followed by its item"},
             {R"(<tutorialStep event="pet_Cat"/>)", "there is no pet \"Cat\""},
             {R"(<tutorialStep event="upgrade_select_Sink"/>)", "there is no upgrade \"Sink\""},
             {R"(<tutorialStep event="openedCrate_Farm_Gate"/>)", "there is no crate \"Farm_Gate\""},
             {R"(<tutorialStep event="playButton"><startAction type="shakeScreen"/></tutorialStep>)",
              "the tutorials have no action \"shakeScreen\""},
             {R"(<tutorialStep event="playButton"><startAction/></tutorialStep>)", "an action has no type"},
             {R"(<tutorialStep event="playButton"><endAction type="setMaxCustomers"/></tutorialStep>)",
              "\"setMaxCustomers\" takes 1 part(s) after its name, not 0"},
             {R"(<tutorialStep event="playButton"><endAction type="setMaxCustomers_many"/></tutorialStep>)",
              "\"many\" is no number"},
             {R"(<tutorialStep event="playButton"><endAction type="pauseGameplay_now"/></tutorialStep>)",
              "\"pauseGameplay\" takes 0 part(s) after its name, not 1"},
             {R"(<tutorialStep event="playButton"><endAction type="worldmapZoomPet_Cat"/></tutorialStep>)",
              "there is no pet \"Cat\""},
             {R"(<tutorialStep event="playButton"><endAction type="setNextCustomerOrder_Bread_Soup"/></tutorialStep>)",
              "there is no food or alias \"Soup\""},
             {R"(<tutorialStep event="playButton"><narration speech="Goodbye"/></tutorialStep>)",
              "the table Tutorial has no text \"Goodbye\""},
             {R"(<tutorialStep event="playButton" narrationDialog="Cloud"/>)", "there is no tutorial dialog \"Cloud\""},
         }) {
        EXPECT_THAT(FaultsOfStep(step), ElementsAre(HasSubstr(fault))) << step;
    }
}

TEST_F(TutorialFaultsTest, ATutorialRunsWhereItsTriggerFires) {
    // Called only to load the configuration. These tutorials have no steps, so the faults it
    // returns are of no interest here.
    Faults(R"(<tutorial id="level" trigger="gameplay_Farm_0_1_0"/>
              <tutorial id="after" trigger="tutorial_complete_level"/>
              <tutorial id="loop" trigger="tutorial_complete_loop"/>)");
    for (const auto& [trigger, kind, kitchen] : {
             // Config indices count from 0 and scene names from 1, so house 0 and restaurant 0
             // become House1Restaurant1. An empty name means that no particular kitchen is known,
             // as for a burnt item, which can happen in any of them.
             std::tuple{"gameplay_Farm_0_1_0", TutorialStage::Kitchen, "House1Restaurant1"},
             {"gameplay_burnt_item", TutorialStage::Kitchen, ""},
             {"gameplay_target_money", TutorialStage::Kitchen, ""},
             {"tutorial_complete_level", TutorialStage::Kitchen, "House1Restaurant1"},
             {"tutorial_complete_loop", TutorialStage::Anywhere, ""},
             {"sanctuary_open_level_3", TutorialStage::Sanctuary, ""},
             {"first_upgrade", TutorialStage::Sanctuary, ""},
             {"letterPopUpClosed", TutorialStage::Anywhere, ""},
         }) {
        const TutorialStage stage = StageOf(*_config, trigger);
        EXPECT_EQ(stage.kind, kind) << trigger;
        EXPECT_EQ(stage.kitchenScene, kitchen) << trigger;
    }
}

TEST_F(TutorialFaultsTest, AHighlightOrCameraMustNameWhatItsStageHolds) {
    // Step 1 names only what the set below holds. Step 2 has an unknown highlight and an unknown
    // camera, which must give two separate faults, the highlight first.
    Faults(R"(<tutorial id="kitchen" trigger="gameplay_Farm_0_0_0">
                <tutorialStep event="usedTrash" highlight="/Kitchen/Oven" camera="GameplayCamera"/>
                <tutorialStep event="usedTrash" highlight="Spoon" camera="Lens"/></tutorial>
              <tutorial id="garden" trigger="first_upgrade"><tutorialStep event="playButton" highlight="Play"/></tutorial>)");
    const std::set<std::string_view> kitchen{"/Kitchen/Oven", "GameplayCamera"};
    // Picks the stage to be checked. The garden tutorial highlights Play, which is not in the set
    // either, so without this choice a third fault would appear.
    const auto inKitchen = [](const TutorialStage& stage) { return stage.kind == TutorialStage::Kitchen; };
    EXPECT_THAT(FindHighlightFaults(*_config, inKitchen, [&](std::string_view name) { return kitchen.contains(name); }),
                ElementsAre("tutorial kitchen, step 2: nothing that it can see is called \"Spoon\"",
                            "tutorial kitchen, step 2: there is no camera \"Lens\" where it runs"));
}

/// The whole check, on a game of the test's own.
class TutorialCheckTest : public ContentBuildTest {
protected:
    // Writes every source except the tutorials: Game.xml includes Tutorials.xml, which does not
    // exist until Check writes it. The garden consists of Sanctuary and SanctuaryHud, the kitchen
    // of House1Restaurant1 and RestaurantHud. Both Huds have a root called Hud with different
    // children, so a path can tell the two stages apart.
    TutorialCheckTest() {
        Write(Settings::ShippedFile, Disk::Read(Folders::Program() / "../data" / Settings::ShippedFile));
        Write("config/game/Game.xml", fmt::format("<root>{}<include file='Tutorials.xml'/></root>", std::string(Farm)));
        Write("Tasks.csv", "Group,Kind,Stars,Item,House,Theme,Food level,Icon\n1,sanctuary upgrade,1,Sign,0,,,Sign\n");
        Write("text/Tutorial/farm.json", R"({"Hello": {"English": "Hi", "Spanish": "Hola", "German": "Hallo"}})");
        Write("scenes/Sanctuary.xml", "<Scene><Object name='World'><Object name='Sign'/></Object></Scene>");
        // Menu is placed here through its template, so its child Tasks can be reached only by
        // looking inside that template.
        Write("scenes/SanctuaryHud.xml",
              "<Scene><Object name='Hud'><Object name='Menu' template='Menu'/></Object></Scene>");
        Write("templates/Menu.xml", "<Object name='Menu'><Object name='Tasks'/></Object>");
        // No scene places this template, so Shop can be found only among the templates themselves.
        Write("templates/Shop.xml", "<Object name='Shop'><Object name='Buy'/></Object>");
        Write("templates/tasks/TaskButton.xml", "<Object name='Row'><Object name='Price'/></Object>");
        Write("scenes/House1Restaurant1.xml", "<Scene><Object name='Kitchen'><Object name='Oven'/></Object></Scene>");
        Write("scenes/RestaurantHud.xml", "<Scene><Object name='Hud'><Object name='Goal'/></Object></Scene>");
    }

    // Writes the tutorials, builds the game and returns the faults that contain ": tutorial ", the
    // form in which tutorial faults follow their file name. An empty result therefore says nothing
    // about other kinds of fault. Running it again replaces the tutorials of the call before.
    std::vector<std::string> Check(std::string_view tutorials) const {
        Write("config/game/Tutorials.xml", fmt::format("<tutorials>{}</tutorials>", tutorials));
        Build();
        std::vector<std::string> faults = CheckContent(folders, Engine::InstallFolder() / "data");
        // The farm is too small a game for the other checks.
        std::erase_if(faults, [](const std::string& fault) { return fault.find(": tutorial ") == std::string::npos; });
        return faults;
    }
};

TEST_F(TutorialCheckTest, LooksUpEachHighlightInTheScenesAndTemplatesWhereItsTutorialRuns) {
    // Event and speech are valid here, which leaves the highlight as the only thing that can be
    // wrong.
    const auto step = [](std::string_view highlight) {
        return fmt::format(
            R"(<tutorialStep event="playButton" highlight="{}"><narration speech="Hello"/></tutorialStep>)", highlight);
    };
    // Each step finds its object in a different way: by a full path from a root, by a path that
    // enters a template inside a scene, by a path that begins at an inner object, in a template
    // that no scene places, and in a task row. The row's template is called Row, but the lookup
    // knows it as TaskSign, after the task in Tasks.csv.
    const std::string found =
        step("/World/Sign") + step("Hud/Menu/Tasks") + step("Menu/Tasks") + step("Shop/Buy") + step("TaskSign/Price");
    EXPECT_THAT(Check(R"(<tutorial id="garden" trigger="first_upgrade">)" + found + "</tutorial>"), IsEmpty());

    // A template is never a root, a task row exists only for a task, and the kitchen is not the garden.
    const std::string lost = step("/Menu/Tasks") + step("TaskGate") + step("/Kitchen/Oven") + step("/Hud/Goal");
    // A leading slash demands a root, so /Menu/Tasks fails where Menu/Tasks was found above. The
    // same /Kitchen/Oven and /Hud/Goal that are lost in the garden are found in the kitchen, where
    // /World/Sign is lost in turn. Each message starts with the scene of the stage that was
    // searched. The matcher ignores the order, so the stages may be checked in any sequence.
    EXPECT_THAT(
        Check(R"(<tutorial id="garden" trigger="first_upgrade">)" + lost +
              R"(</tutorial><tutorial id="level" trigger="gameplay_Farm_0_0_0">)" + step("/Kitchen/Oven") +
              step("/Hud/Goal") + step("/World/Sign") + "</tutorial>"),
        UnorderedElementsAre(
            "scenes/Sanctuary.xml: tutorial garden, step 1: nothing that it can see is called \"/Menu/Tasks\"",
            "scenes/Sanctuary.xml: tutorial garden, step 2: nothing that it can see is called \"TaskGate\"",
            "scenes/Sanctuary.xml: tutorial garden, step 3: nothing that it can see is called \"/Kitchen/Oven\"",
            "scenes/Sanctuary.xml: tutorial garden, step 4: nothing that it can see is called \"/Hud/Goal\"",
            "scenes/House1Restaurant1.xml: tutorial level, step 3: nothing that it can see is called "
            "\"/World/Sign\""));
}

TEST_F(TutorialCheckTest, NamesTheConfigurationForAMalformedTutorial) {
    // The tutorial stands in Tutorials.xml, but the fault names Game.xml, the file that includes
    // it.
    EXPECT_THAT(Check(R"(<tutorial id="a" trigger="first_upgrade"><tutorialStep event="tapped"/></tutorial>)"),
                ElementsAre("config/game/Game.xml: tutorial a, step 1: the tutorials have no step event \"tapped\""));
}

} // namespace
