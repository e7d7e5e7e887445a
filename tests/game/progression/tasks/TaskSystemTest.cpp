/*
 * Feeds task tables written as CSV rows to the task system and checks the groups, states and star
 * budget it draws from a player's save. `Load` comes first in each case: it builds the table, then
 * loads a save, and that load ties the tasks to the records they name. After that a case either
 * edits the records by hand and calls `UpdateStates`, or completes a task and reads the records
 * back. The task system and the current profile are static instances that the fixture shares with
 * the code under test. Expected errors are taken from `log` by their text.
 */
#include "game/progression/tasks/TaskSystem.h"

#include "game/data/config/ConfigTest.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/tasks/FoodUpgradeTask.h"
#include "game/progression/tasks/PawvaleTask.h"

namespace {

using PlayerData::Profile;
using PetState = PlayerData::PetData::PetState;
using RestaurantState = PlayerData::RestaurantData::RestaurantState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Header = "Group,Kind,Stars,Item,House,Theme,Food level,Icon\n";

/// A house of two restaurants with a pet, a crate and an upgrade of three steps, and a second house; the player's
/// save is made by `Load`.
class TaskSystemTest : public ConfigTest, public Owner {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        LoadScene(R"(<Object name="TaskSystem"><TaskSystem/></Object><Object template="init/TimeManager"/>)");
        TimeManager::Instance()->SetServerTime({2030, 3, 10});
        // Farm's first restaurant has ten levels, so a save with ten levels won stands at the
        // start of the second. Argument {1} is used twice: as Farm's second restaurant and as the
        // only one of Zoo, which is house number 1.
        Install(fmt::format(R"(<houses>
            <house name="Farm"><restaurant><levels>{0}</levels><upgrades><upgrade name="Oven"><level/><level/></upgrade></upgrades></restaurant>
              {1}
              <pets><pet id="Cat"/><pet id="Dog"/></pets>
              <crates><crate renovation="Sign"/><crate renovation="Fence"/></crates></house>
            <house name="Zoo" houseNum="1">{1}</house></houses>)",
                            Levels(10), RestaurantOf(2)));
    }

    static std::string Levels(int count) {
        std::string xml;
        for (int level = 0; level < count; ++level) {
            xml += R"(<level><sublevel wait="20"><target type="likes" count="5"/></sublevel></level>)";
        }
        return xml;
    }

    // The instance comes from the scene that `SetUp` loads, so nothing may call this earlier.
    static TaskSystem& Tasks() { return *TaskSystem::Instance(); }

    /// Builds the table, then loads a save with so many levels won; the load binds and walks the tasks.
    Profile& Load(std::string_view rows, int levelsWon, PlayerData::UserData data = {}) {
        Tasks().CreateTaskGroupsFromCSV(Header + std::string(rows));
        // `emplace` destroys the profile of an earlier `Load`, so a case may load again, but
        // references into the old save must not be used afterwards.
        Profile& loaded = profile.emplace("AB12");
        // Subscribed before the data goes in, so events raised by the load itself would be
        // recorded too. Cases that count saves therefore clear `saved` just before the action they
        // test.
        loaded.HouseDataChangedEvent.Subscribe(
            this, [this](const PlayerData::HouseData& house) { saved.push_back(house.Name); });
        data.emplace("levelIndex", std::to_string(levelsWon));
        EXPECT_THAT(loaded.SetUserDataFromDictionary(data), IsEmpty());
        return loaded;
    }

    static PlayerData::HouseData& Farm() { return *Profile::Instance()->GetHouse("Farm"); }
    // The index counts the tasks the group kept, not its rows: rejected rows and "unlock tasks"
    // rows are skipped. Both lookups are dereferenced unchecked, so the group and the index must
    // exist.
    static Task& TaskOf(std::string_view group, int index) { return *Tasks().GetTaskGroup(group)->GetTask(index); }

    // Keeps the order of the tasks, so comparing costs also checks the order in which they were
    // picked.
    static std::vector<int> Costs(const std::vector<Task*>& tasks) {
        std::vector<int> costs;
        costs.reserve(tasks.size());
        for (const Task* task : tasks) {
            costs.push_back(task->NumStarsToComplete);
        }
        return costs;
    }

    // Empty until `Load`, and replaced by each further one.
    std::optional<Profile> profile;
    // The house name from each change event, in order, with repeats kept.
    std::vector<std::string> saved;
};

TEST_F(TaskSystemTest, RowsFormGroupsAndMalformedRowsAreLoggedAndLeftOut) {
    Load("1,sanctuary upgrade,1,Sign,0,,,SignIcon\n"
         "1,Pawvale,1,Cat,0,,,\n"
         "1,pawvale ,1,Cat,0,,,\n"
         "1,pawvale,x,Cat,0,,,\n"
         "1,pawvale,2,Cat,0,,,CatIcon\n"
         "1,unlock tasks,,\"2, 3,,4\"\n"
         "2,food upgrade,1,Oven,0,0,1,\n"
         "3,theme unlock,2,,0,1,,\n"
         "2,habitat unlock,3,,1,,,\n"
         "4,habitat unlock,3,,1,,\n",
         0);
    EXPECT_TRUE(log.TakeError("UNKNOWN TASK TYPE on line 3"));
    EXPECT_TRUE(log.TakeError("UNKNOWN TASK TYPE on line 4"));
    EXPECT_TRUE(log.TakeError("Problem with task on line 5"));
    EXPECT_TRUE(log.TakeError("'2' on line 10 repeats an earlier group"));
    EXPECT_TRUE(log.TakeError("Problem with task on line 11"));

    std::vector<std::string> ids;
    for (const auto& group : Tasks().Groups()) {
        ids.push_back(group->Id());
    }
    // Group 4 exists although its only row was rejected, and the stray second row for group 2 adds
    // no second entry.
    EXPECT_THAT(ids, ElementsAre("1", "2", "3", "4"));
    const TaskGroup& root = *Tasks().GetTaskGroup("1");
    // Stops the case here on a wrong count, since the next checks dereference both tasks.
    ASSERT_EQ(root.GetNumTasks(), 2);
    EXPECT_EQ(root.GetTask(0)->IconName, "SignIcon");
    // Rejected rows still take their place in the group.
    EXPECT_EQ(root.GetTask(1)->TaskIndex, 4);
    EXPECT_EQ(root.GetTask(1)->ItemId, "Cat");
    EXPECT_EQ(root.GetTask(2), nullptr);
    EXPECT_EQ(root.GetTask(-1), nullptr);
    // The quoted list is split at its commas and trimmed, and the gap in "2, 3,,4" stays as an
    // empty id, which is what the load complains about below.
    EXPECT_THAT(root.GroupsToUnlock(), ElementsAre("2", "3", "", "4"));
    // Level 1 of the file is the first level.
    EXPECT_EQ(static_cast<FoodUpgradeTask&>(TaskOf("2", 0)).ItemLevel, 0);
    EXPECT_EQ(TaskOf("3", 0).TaskType(), Task::Type_ThemeUnlock);

    // The save's load binds the tasks and reports the empty link.
    EXPECT_TRUE(log.TakeError("TaskGroup 1 has a group to unlock when complete that doesn't exist: "));
}

TEST_F(TaskSystemTest, AHeaderAloneOpensNothing) {
    Load("", 5);
    EXPECT_THAT(Tasks().Groups(), IsEmpty());
    EXPECT_THAT(Tasks().GetActiveGroups(), IsEmpty());
    EXPECT_THAT(Tasks().GetCompletableTasks(), IsEmpty());
    // With no tasks nothing is ever spent, so each of the five levels won is still a star.
    EXPECT_EQ(Tasks().GetNumStarsAvailable(), 5);
}

TEST_F(TaskSystemTest, StarsAreLevelsWonLessTheCostOfWhatTheSaveShowsDone) {
    Load("1,sanctuary upgrade,3,Sign,0,,,\n"
         "1,sanctuary upgrade,4,Fence,0,,,\n"
         "1,pawvale,3,Cat,0,,,\n",
         10);
    Farm().Crates[0].State = PlayerData::CrateData::CrateState::Collected;
    Farm().Crates[1].State = PlayerData::CrateData::CrateState::Collected;
    // The crates were changed behind the system's back, and only a new walk over the records
    // notices it.
    Tasks().UpdateStates();
    // Ten levels won, less 3 for the sign and 4 for the fence.
    EXPECT_EQ(Tasks().GetNumStarsAvailable(), 3);

    saved.clear();
    // The rescue costs exactly the 3 stars left, so this also checks that a budget equal to the
    // cost is enough.
    EXPECT_TRUE(Tasks().CompleteTask(TaskOf("1", 2)));
    EXPECT_EQ(Tasks().GetNumStarsAvailable(), 0);
    EXPECT_EQ(Farm().GetPet("Cat")->State, PetState::Collected);
    EXPECT_THAT(saved, ElementsAre("Farm"));
    // The two crates and the pet were all the tasks of the group.
    EXPECT_EQ(Tasks().GetTaskGroup("1")->State, TaskSystem::GroupState::Complete);

    // A rescued pet that later dies keeps its stars spent.
    Farm().GetPet("Cat")->State = PetState::Dead;
    Tasks().UpdateStates();
    EXPECT_EQ(Tasks().GetNumStarsAvailable(), 0);
}

TEST_F(TaskSystemTest, CompletableTasksAreTheCheapestThatTheBudgetBuysTogether) {
    struct Case {
        int stars;
        const char* rows;
        std::vector<int> completable;
    };
    // With 5 stars and costs 4, 2 and 2, the two cheap tasks take 4 and the last star cannot buy
    // the third. With 1 star the free task fits and the one for 3 does not. With none, a task for
    // 1 is out of reach.
    for (const Case& each : std::vector<Case>{
             {5, "1,pawvale,4,Cat,0,,,\n1,sanctuary upgrade,2,Sign,0,,,\n1,sanctuary upgrade,2,Fence,0,,,\n", {2, 2}},
             {1, "1,pawvale,0,Cat,0,,,\n1,sanctuary upgrade,3,Sign,0,,,\n", {0}},
             {0, "1,pawvale,1,Cat,0,,,\n", {}},
         }) {
        Load(each.rows, each.stars);
        EXPECT_EQ(Costs(Tasks().GetCompletableTasks()), each.completable) << each.rows;
    }
}

TEST_F(TaskSystemTest, CompletingAGroupOpensTheGroupsItListsInTheSameWalk) {
    // Group 2 has no task of its own, only a link to group 3, so it has nothing to wait for once
    // it opens.
    Load("1,sanctuary upgrade,1,Sign,0,,,\n"
         "1,unlock tasks,,2\n"
         "2,unlock tasks,,3\n"
         "3,pawvale,2,Cat,0,,,\n"
         "3,unlock tasks,,4\n"
         "4,pawvale,2,Dog,0,,,\n",
         2);
    EXPECT_EQ(Tasks().GetTaskGroup("2")->State, TaskSystem::GroupState::Unavailable);
    // The distance adds up the costs on the way and takes off the 2 stars in hand: 1 + 2 - 2 = 1
    // for the cat and 1 + 2 + 2 - 2 = 3 for the dog. The sign is already affordable, which gives 0
    // and not a negative number, and -1 means that no task has that item.
    EXPECT_EQ(Tasks().GetNumStarsToPawvaleTask("Cat"), 1);
    EXPECT_EQ(Tasks().GetNumStarsToPawvaleTask("Dog"), 3);
    EXPECT_EQ(Tasks().GetNumStarsToPawvaleTask("Sign"), 0);
    EXPECT_EQ(Tasks().GetNumStarsToPawvaleTask("Cow"), -1);
    // The cat's group is not open yet, so the search looks ahead past the groups that are.
    EXPECT_EQ(Tasks().GetNextAvailablePawvaleTask()->ItemId, "Cat");
    EXPECT_EQ(Tasks().GetLastCompletePawvaleTask(), nullptr);

    EXPECT_TRUE(Tasks().CompleteTask(TaskOf("1", 0)));
    EXPECT_EQ(Tasks().GetTaskGroup("2")->State, TaskSystem::GroupState::Complete);
    std::vector<std::string> active;
    for (const TaskGroup* group : Tasks().GetActiveGroups()) {
        active.push_back(group->Id());
    }
    // Groups 1 and 2 are complete and so no longer active, and group 4 still waits for the cat.
    EXPECT_THAT(active, ElementsAre("3"));
    // One star is left, too few for the rescue; nothing changes.
    EXPECT_FALSE(Tasks().CompleteTask(TaskOf("3", 0)));
    EXPECT_EQ(Farm().GetPet("Cat")->State, PetState::Unavailable);
    EXPECT_EQ(Tasks().GetNumStarsAvailable(), 1);
}

TEST_F(TaskSystemTest, EachKindIsDoneByItsRecordAndRefusesWhatIsAlreadyDone) {
    // The food level 2 of the file is level 1 in the save, as levels count from zero there.
    Load("1,food upgrade,1,Oven,0,0,2,\n"
         "1,theme unlock,1,,0,1,,\n"
         "1,habitat unlock,1,,1,,,\n"
         "1,sanctuary upgrade,1,Sign,0,,,\n",
         10);
    Task& food = TaskOf("1", 0);
    Task& theme = TaskOf("1", 1);
    Task& habitat = TaskOf("1", 2);
    Task& crate = TaskOf("1", 3);
    EXPECT_THAT(Costs(Tasks().GetCompletableTasks()), ElementsAre(1, 1, 1, 1));

    // A theme that is only locked counts as open.
    Farm().GetRestaurant(1)->State = RestaurantState::Locked;
    // Ads raised the upgrade past the task's level: the task must not lower it.
    Farm().GetRestaurant(0)->GetUpgrade("Oven")->Level = 2;
    // Done by state alone: no stars were spent through `CompleteTask`, yet both tasks now read as
    // complete.
    Tasks().UpdateStates();
    EXPECT_EQ(theme.State, TaskSystem::TaskState::Complete);
    EXPECT_EQ(food.State, TaskSystem::TaskState::Complete);
    // Called on the task itself, so the refusal is the task's own and not the star budget's.
    EXPECT_FALSE(food.Complete());
    EXPECT_TRUE(log.TakeError("Food 'Oven' already at level 2"));
    EXPECT_EQ(Farm().GetRestaurant(0)->GetUpgrade("Oven")->Level, 2);

    EXPECT_TRUE(crate.Complete());
    // Completing the crate task also applies the first of its looks.
    EXPECT_EQ(Farm().GetCrate(std::string_view("Sign"))->AppliedOption, 0);
    EXPECT_FALSE(crate.Complete());
    EXPECT_TRUE(log.TakeError("Upgrade 'Sign' already collected"));

    EXPECT_TRUE(habitat.Complete());
    // The row names the house by its number, and unlocking it opens its first restaurant.
    EXPECT_EQ(Profile::Instance()->GetHouse("Zoo")->Restaurants[0].State, RestaurantState::Available);
    EXPECT_FALSE(habitat.Complete());
    EXPECT_TRUE(log.TakeError("House 1 already unlocked"));
}

TEST_F(TaskSystemTest, ATaskWithoutARecordIsLoggedAndCannotBeCompleted) {
    // Farm has neither a cow nor a grill. Each task logs two errors during the load, and one more
    // when somebody tries to complete it.
    Load("1,pawvale,1,Cow,0,,,\n1,food upgrade,1,Grill,0,0,2,\n", 3);
    EXPECT_TRUE(log.TakeError("PawvaleTask: Unable to get data for Cow"));
    EXPECT_TRUE(log.TakeError("FoodUpgradeTask: Unable to get data for Grill"));
    EXPECT_TRUE(log.TakeError("PawvaleTask: Couldn't get data for ItemId: Cow"));
    EXPECT_TRUE(log.TakeError("FoodUpgradeTask: Couldn't get data for ItemId: Grill"));
    saved.clear();
    EXPECT_FALSE(Tasks().CompleteTask(TaskOf("1", 0)));
    EXPECT_TRUE(log.TakeError("No save record for ItemId Cow"));
    EXPECT_FALSE(Tasks().CompleteTask(TaskOf("1", 1)));
    EXPECT_TRUE(log.TakeError("No save record for ItemId Grill"));
    EXPECT_THAT(saved, IsEmpty());
    // A refused completion costs nothing.
    EXPECT_EQ(Tasks().GetNumStarsAvailable(), 3);
}

TEST_F(TaskSystemTest, WithoutAutoSaveACompletionStaysInMemory) {
    Load("1,pawvale,1,Cat,0,,,\n", 3);
    saved.clear();
    // The flag is static and shared by every task, so it has to be set back or later cases would
    // see no saves. The check between the two calls is an `EXPECT`, which does not leave the case
    // early.
    Task::SetAutoSave(false);
    EXPECT_TRUE(Tasks().CompleteTask(TaskOf("1", 0)));
    Task::SetAutoSave(true);
    EXPECT_EQ(Farm().GetPet("Cat")->State, PetState::Collected);
    EXPECT_THAT(saved, IsEmpty());
}

TEST_F(TaskSystemTest, TheNextLevelsThemeIsOpenInTheFirstRestaurantAndPastTheEnd) {
    Load("", 0);
    EXPECT_TRUE(TaskSystem::IsNextLevelThemeUnlocked());
    // Ten levels won use up the first restaurant, so the next level belongs to the second, whose
    // theme is still closed.
    Load("", 10);
    EXPECT_FALSE(TaskSystem::IsNextLevelThemeUnlocked());
    Farm().GetRestaurant(1)->State = RestaurantState::Available;
    // Answers from the record as it stands, with no `UpdateStates` in between.
    EXPECT_TRUE(TaskSystem::IsNextLevelThemeUnlocked());
    Load("", 100);
    EXPECT_TRUE(TaskSystem::IsNextLevelThemeUnlocked());
}

TEST_F(TaskSystemTest, TheDebugPlaythroughBuysOneTaskALevelOnAFreshSaveAndReportsTheUnlocks) {
    // The tasks cost 1 + 9 + 2 = 12 stars in a chain of three groups. Each unlock is bought as
    // soon as it can be paid, hence 0 stars at both, and the 2 left at the end show that the run
    // won fourteen levels.
    PlayerData::Profile& player = Load("1,sanctuary upgrade,1,Sign,0,,,\n"
                                       "1,unlock tasks,,2\n"
                                       "2,theme unlock,9,,0,1,,\n"
                                       "2,unlock tasks,,3\n"
                                       "3,habitat unlock,2,,1,,,\n",
                                       0);
    saved.clear();
    Tasks().SimulatePlaythrough();
    const std::vector<std::string> report = log.Lines("SIMULATE PLAYTHROUGH");
    // Guards the indexing below: the whole playthrough has to arrive as one log entry.
    ASSERT_EQ(report.size(), 1u);
    EXPECT_THAT(report[0], testing::HasSubstr("INFO: Unlocked Habitat 0 Theme 1 and have 0 stars remaining\n"
                                              "INFO: Unlocked Habitat 1 and have 0 stars remaining\n"));
    EXPECT_THAT(report[0], testing::EndsWith("Num stars remaining: 2"));
    // The player's own save is neither changed nor stored.
    EXPECT_EQ(player.GetHouse("Farm")->GetCrate(std::string_view("Sign"))->State,
              PlayerData::CrateData::CrateState::Locked);
    EXPECT_THAT(saved, IsEmpty());
    // The run must leave automatic saving switched on, or the real game would stop storing
    // completions after it.
    EXPECT_TRUE(Task::AutoSave());
}

} // namespace
