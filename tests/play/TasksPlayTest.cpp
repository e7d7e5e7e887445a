#include "drive/DriveError.h"
#include "drive/Sight.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/input/CustomGraphicRaycaster.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/frontend/account/EndOfContentPopUp.h"
#include "game/progression/tasks/PawvaleTask.h"
#include "game/progression/tasks/TaskReminderManager.h"
#include "game/progression/tasks/TaskRewardMenu.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TaskSystemMenu.h"
#include "game/progression/tasks/TrappedPetView.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/NewHomePopup.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/effects/SanctuaryRemoveDirtyTileEffect.h"
#include "support/PlayTest.h"

namespace {

using Mode = TaskReminderManager::RemindModeType;

/// A player who has won some levels, and bought what the real task table holds before a group, comes back to the
/// sanctuary, where the reminder decides afresh.
class TasksPlay : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Play(R"(
            tap Accept
            tap Play
            until IntroVideo/Hint
            wait 1)");
        ShowRound();
    }

    /// Buys, in memory, every task of the groups before `group`, and wins levels until `stars` are left to spend.
    void Arrive(std::string_view group, int stars) {
        TaskSystem& tasks = *TaskSystem::Instance();
        Task::SetAutoSave(false);
        for (const auto& each : tasks.Groups()) {
            if (each->Id() == group) {
                break;
            }
            for (const auto& task : each->AllTasks()) {
                task->Complete();
            }
        }
        Task::SetAutoSave(true);
        tasks.UpdateStates();
        PlayerData::Profile& profile = *PlayerData::Profile::Instance();
        while (tasks.GetNumStarsAvailable() < stars) {
            profile.FakeProcessLevelComplete(profile.LevelIndex());
        }
        Play("state states/Sanctuary \n until SanctuaryUI/Play \n wait 1");
    }

    /// Puts a small table in place of the real one and wins levels up to `levelsWon`: the states that the real table
    /// never reaches.
    void ArriveWith(std::string_view rows, int levelsWon) {
        TaskSystem& tasks = *TaskSystem::Instance();
        tasks.CreateTaskGroupsFromCSV("Group,Kind,Stars,Item,House,Theme,Food level,Icon\n" + std::string(rows));
        tasks.ValidateTaskData();
        PlayerData::Profile& profile = *PlayerData::Profile::Instance();
        while (profile.LevelIndex() < levelsWon) {
            profile.FakeProcessLevelComplete(profile.LevelIndex());
        }
        tasks.UpdateStates();
        Play("state states/Sanctuary \n until SanctuaryUI/Play \n wait 1");
    }

    static Task& TaskCalled(std::string_view item) {
        for (const auto& group : TaskSystem::Instance()->Groups()) {
            for (const auto& task : group->AllTasks()) {
                if (task->ItemId == item || (item.empty() && task->TaskType() == Task::Type_ThemeUnlock)) {
                    return *task;
                }
            }
        }
        throw std::runtime_error("no such task");
    }

    /// Quits, starts again with the same files and goes back to the sanctuary.
    void RelaunchToTheSanctuary() {
        Play(R"(
            relaunch
            wait 2
            tap Play
            wait 3
            state states/Sanctuary
            until SanctuaryUI/Play
            wait 1)");
    }

    static TaskReminderManager& Reminder() { return *TaskReminderManager::Instance(); }

    /// Whether every graphic ray caster takes taps on the layers that content gave it.
    static bool MasksAreRestored() {
        for (const Ref<CustomGraphicRaycaster>& caster : Scenes::FindComponents<CustomGraphicRaycaster>()) {
            if (caster->BlockingMask() != caster->OriginalBlockingMask()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(TasksPlay, TooManyStarsLeaveOnlyTheTaskButtonUntilTheListedTasksAreBought) {
    Arrive("1", 6);
    ASSERT_EQ(Reminder().RemindMode(), Mode::Hard);
    EXPECT_EQ(Reminder().HardRemindMode(), TaskReminderManager::HardRemindModeType::TooManyStars);

    Play("tap SanctuaryUI/Play \n until TaskReminder/Circle \n wait 1");
    EXPECT_FALSE(MasksAreRestored());
    EXPECT_THROW(game->Tap("SanctuaryUI/Play"), DriveError);

    // The sign was all that the stars could buy together.
    TaskSystem& tasks = *TaskSystem::Instance();
    ASSERT_TRUE(tasks.CompleteTask(*tasks.GetTaskGroup("1")->GetTask(0)));
    EXPECT_EQ(Reminder().RemindMode(), Mode::None);
}

using Hard = TaskReminderManager::HardRemindModeType;

struct ReminderCase {
    const char* name;
    const char* rows;
    int levelsWon;
    Hard begins;
    /// Bought in turn while the reminder is on: item ids, empty for the theme.
    std::vector<std::string> bought;
    std::vector<Mode> after;

    friend void PrintTo(const ReminderCase& each, std::ostream* out) { *out << each.name; }
};

class ReminderPlay : public TasksPlay, public testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderPlay, AHardReminderLastsOnlyWhileSomethingCanBeBought) {
    const ReminderCase& each = GetParam();
    ArriveWith(each.rows, each.levelsWon);
    ASSERT_EQ(Reminder().RemindMode() == Mode::Hard, each.begins != Hard::None);
    EXPECT_EQ(Reminder().HardRemindMode(), each.begins);
    for (size_t step = 0; step < each.bought.size(); ++step) {
        ASSERT_TRUE(TaskSystem::Instance()->CompleteTask(TaskCalled(each.bought[step])));
        EXPECT_EQ(Reminder().RemindMode(), each.after[step]) << each.bought[step];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ReminderPlay,
    testing::Values(
        // Five stars buy the dough and the griddle together; the sign, outside that list, leaves one star.
        ReminderCase{"AnUnlistedPurchaseSpendsTheStars",
                     "1,food upgrade,2,Dough,0,0,2,Dough\n1,food upgrade,2,Griddle,0,0,2,Griddle\n"
                     "1,sanctuary upgrade,4,Sign,0,,,Sign\n1,pawvale,9,ShibaInu,0,,,ShibaInu\n",
                     5,
                     Hard::TooManyStars,
                     {"Sign"},
                     {Mode::None}},
        ReminderCase{"TheListedTasksAreBought",
                     "1,food upgrade,2,Dough,0,0,2,Dough\n1,food upgrade,2,Griddle,0,0,2,Griddle\n"
                     "1,pawvale,9,ShibaInu,0,,,ShibaInu\n",
                     6,
                     Hard::TooManyStars,
                     {"Dough", "Griddle"},
                     {Mode::Hard, Mode::None}},
        ReminderCase{"NothingTheStarsCanBuy",
                     "1,sanctuary upgrade,6,Sign,0,,,Sign\n1,pawvale,7,ShibaInu,0,,,ShibaInu\n",
                     5,
                     Hard::None,
                     {},
                     {}},
        // The task menu would open empty.
        ReminderCase{"NoRescueToShow",
                     "1,sanctuary upgrade,1,Sign,0,,,Sign\n1,sanctuary upgrade,1,Kennel,0,,,Kennel\n",
                     6,
                     Hard::None,
                     {},
                     {}},
        // The next level is the bakehouse's first, and the bakehouse is still closed.
        ReminderCase{"TheThemeIsBought",
                     "1,sanctuary upgrade,1,Sign,0,,,Sign\n1,theme unlock,2,,0,1,,Bakehouse\n"
                     "1,pawvale,30,ShibaInu,0,,,ShibaInu\n",
                     20,
                     Hard::UnlockTaskRequired,
                     {"Sign", ""},
                     {Mode::Hard, Mode::None}},
        ReminderCase{"StarsSpentBeforeTheTheme",
                     "1,sanctuary upgrade,19,Sign,0,,,Sign\n1,theme unlock,2,,0,1,,Bakehouse\n"
                     "1,pawvale,30,ShibaInu,0,,,ShibaInu\n",
                     20,
                     Hard::UnlockTaskRequired,
                     {"Sign"},
                     {Mode::None}}),
    [](const testing::TestParamInfo<ReminderCase>& info) { return std::string(info.param.name); });

TEST_F(TasksPlay, AwayFromTheFurthestHabitatTheHiddenTaskButtonIsNeverTheOnlyThingToTap) {
    // The player has gone on to the hilltop, which this sanctuary does not hold, so the task button is hidden here.
    ConfigPlugin::Current()->ParseLevelsCSV("Address\n2.0.0.0\n");
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    profile.GetHouse("Hilltop")->Restaurants.front().State = PlayerData::RestaurantData::RestaurantState::Available;
    const int levelsWon = ConfigPlugin::Current()->GetNumLevels() - 1;

    struct Case {
        const char* rows;
        Mode mode;
    };
    // Six stars would ask for the sign at once; three things to buy still remind softly.
    for (const Case& each :
         {Case{"1,sanctuary upgrade,1,Sign,0,,,Sign\n1,pawvale,90,ShibaInu,0,,,ShibaInu\n", Mode::None},
          Case{"1,food upgrade,1,Dough,0,0,2,Dough\n1,food upgrade,1,Griddle,0,0,2,Griddle\n"
               "1,sanctuary upgrade,1,Sign,0,,,Sign\n1,pawvale,90,ShibaInu,0,,,ShibaInu\n",
               Mode::Soft}}) {
        SCOPED_TRACE(each.rows);
        ArriveWith(each.rows, levelsWon);
        ASSERT_TRUE(TaskSystem::Instance()->AnyTasksCompletable());
        ASSERT_GE(TaskSystem::Instance()->GetNumStarsAvailable(), TaskReminderManager::TooManyStarsThreshold);
        ASSERT_FALSE(Scenes::Find("TasksButton", Include::Inactive)->IsActive());
        EXPECT_EQ(Reminder().RemindMode(), each.mode);
        EXPECT_EQ(Reminder().HardRemindMode(), Hard::None);
    }
    // The soft reminder's words can be sent away, and every tap still reaches what it reached.
    Play("tap SanctuaryUI/Play \n until Narration/Dialog/Bubble \n wait 1");
    EXPECT_TRUE(NarrativeManager::Instance()->Dialog()->ShowContinueButton());
    EXPECT_TRUE(MasksAreRestored());
    EXPECT_EQ(Reminder().RemindMode(), Mode::None);
}

TEST_F(TasksPlay, AHardReminderShownTwiceStillGivesBackEveryTapWhenTheMenuOpens) {
    Arrive("1", 6);
    const auto colliderMasks = [] {
        std::vector<LayerMask> masks;
        for (const Ref<ColliderRaycaster>& caster : Scenes::FindComponents<ColliderRaycaster>()) {
            masks.push_back(caster->EventMask());
        }
        return masks;
    };
    const std::vector<LayerMask> before = colliderMasks();
    Play("tap SanctuaryUI/Play \n until TaskReminder/Circle \n wait 1");
    Reminder().Show();
    Play("wait 1 \n tap TasksButton/Button \n until TaskSystemMenu/TaskSign \n wait 1");
    EXPECT_TRUE(MasksAreRestored());
    EXPECT_EQ(colliderMasks(), before) << "the scene's taps reach what they reached before";
}

TEST_F(TasksPlay, ThreeThingsToBuyRemindOnceAndThenPlayGoesOn) {
    // The group of salad, lemonade and fence is open, with four stars: all three are affordable together.
    Arrive("7", 4);
    ASSERT_EQ(Reminder().RemindMode(), Mode::Soft);
    Play("tap SanctuaryUI/Play \n wait 2");
    EXPECT_EQ(Reminder().RemindMode(), Mode::None);
    EXPECT_TRUE(NarrativeManager::Instance()->Dialog()->ShowContinueButton());
    EXPECT_TRUE(MasksAreRestored());
}

TEST_F(TasksPlay, LeavingDuringAHardReminderGivesBackEveryTap) {
    Arrive("1", 6);
    Play("tap SanctuaryUI/Play \n until TaskReminder/Circle \n wait 1");
    ASSERT_FALSE(MasksAreRestored());
    Play("state states/Sanctuary \n until SanctuaryUI/Play \n wait 1");
    EXPECT_TRUE(MasksAreRestored());
}

TEST_F(TasksPlay, ABoughtUpgradeSendsItsStarsAndShowsWhatChanged) {
    // Past the sign and the first rescue; the dough and the griddle are on offer.
    Arrive("3", 3);
    Play("tap TasksButton/Button \n until TaskSystemMenu/Panel/Tasks \n wait 1");
    const Object& menu = TaskSystemMenu::Instance()->GetObject();
    EXPECT_EQ(menu.Find("Panel/Tasks/Viewport/Content")->Children().size(), 2u);
    EXPECT_EQ(menu.Find("Panel/Stars/Label")->GetComponent<Label>()->Text(), "3");

    // The griddle costs two stars: two fly, and the reward waits for the second.
    Play("tap TaskSystemMenu/TaskGriddle \n wait 0.5");
    EXPECT_FALSE(TaskRewardMenu::Instance());
    Play("until TaskRewardMenu/Panel/Okay \n wait 1");
    // The griddle cooks in 2.5 s instead of 3 s; it keeps its three portions, and earns no coins of its own.
    const Object& figures = *TaskRewardMenu::Instance()->GetObject().Find("Panel/Figures");
    EXPECT_TRUE(figures.Find("Time")->IsActive());
    EXPECT_FALSE(figures.Find("Portions")->IsActive());
    EXPECT_FALSE(figures.Find("Coins")->IsActive());
    EXPECT_EQ(figures.Find("Time/Before")->GetComponent<Label>()->Text(), "3");
    EXPECT_EQ(figures.Find("Time/After")->GetComponent<Label>()->Text(), "2");

    int shown = 0;
    SanctuaryEvents::TaskRewardDisplayedEvent.Subscribe(&*TaskSystem::Instance(), [&shown] { ++shown; });
    TaskRewardMenu& reward = *TaskRewardMenu::Instance();
    Play("tap TaskRewardMenu/Panel/Okay");
    reward.OnBackPressed(); // and the back key as it leaves
    Play("gone TaskRewardMenu");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(TaskSystem::Instance()->GetNumStarsAvailable(), 1);
}

TEST_F(TasksPlay, TheStyleBarHidesTheButtonsBelowItAndGivesThemBackOnceItCloses) {
    Arrive("4", 2);
    Play("tap TasksButton/Button \n until TaskSystemMenu/TaskKennel \n wait 1 \n tap TaskSystemMenu/TaskKennel");
    for (int tries = 0;
         !game->StepUntil([] { return HomeOptionsMenu::Instance() && HomeOptionsMenu::Instance()->IsFullyIn(); }, 2);
         ++tries) {
        ASSERT_LT(tries, 15);
        if (NarrativeManager::Instance()->InProgress()) {
            Play("tap Narration/Dialog/Bubble");
        }
    }
    Play("wait 0.5");
    EXPECT_FALSE(Sight::Find("SanctuaryUI/Play")) << "only the bar's green button is in sight";
    EXPECT_FALSE(Sight::Find("TasksButton/Button"));

    Play("tap HomeOptionsMenu/Panel/Accept \n gone HomeOptionsMenu \n wait 1");
    Play("tap TasksButton/Button \n until TaskSystemMenu/Panel/Tasks \n back \n gone TaskSystemMenu");
    Play("tap SanctuaryUI/Play \n until LevelStartMenu/Play");
}

TEST_F(TasksPlay, WithOneStarLeftToFlyThePurchaseWaitsForItToLand) {
    Arrive("3", 3);
    Play("tap TasksButton/Button \n until TaskSystemMenu/TaskGriddle \n wait 1");
    ObjectPooler& flights = *TaskSystemMenu::Instance()->GetObject().Find("Flights")->GetComponent<ObjectPooler>();
    std::vector<Ref<Object>> taken;
    while (const Ref<Object> icon = flights.GetObject()) {
        icon->SetActive(true);
        taken.push_back(icon);
    }
    // The pool holds one icon for the griddle's two stars.
    taken.back()->SetActive(false);
    Play("tap TaskSystemMenu/TaskGriddle \n wait 0.1");
    EXPECT_FALSE(TaskRewardMenu::Instance()) << "the one star that flies arrives first";
    Play("until TaskRewardMenu/Panel/Okay");
}

TEST_F(TasksPlay, AnEnlargedPictureIsPutBackByATapBesideItOnceItsWordsAreSaid) {
    // The beagle waits in the next group but one; the first rescue, shown round by a tutorial, is behind.
    Arrive("6", 3);
    Play("tap TasksButton/Button \n until TaskSystemMenu/Picture \n wait 1 \n tap TaskSystemMenu/Picture \n "
         "until Narration/Dialog/Bubble");
    const TrappedPetView& picture =
        *TaskSystemMenu::Instance()->GetObject().Find("Panel/PetCard")->GetComponent<TrappedPetView>();
    ASSERT_TRUE(picture.IsMaximized());
    // While the keeper speaks, a tap only moves the words on.
    for (int lines = 0; Sight::FindReach("Narration/Blocker").point; ++lines) {
        ASSERT_LT(lines, 10);
        Play("tap 60 60 \n wait 1");
        EXPECT_TRUE(picture.IsMaximized());
    }
    // Without a back key, a player has only the screen to tap.
    Play("wait 1 \n tap 60 60 \n wait 1");
    EXPECT_FALSE(picture.IsMaximized());
    ASSERT_TRUE(TaskSystemMenu::Instance());
    Play("tap TaskSystemMenu/TaskBeagle");
}

TEST_F(TasksPlay, TheBackKeyWaitsForARescueToEndInTheRescuedPetsMenu) {
    Arrive("2", 2);
    Play("tap TasksButton/Button \n until TaskSystemMenu/TaskShibaInu \n wait 1 \n tap TaskSystemMenu/TaskShibaInu");
    ASSERT_TRUE(
        game->StepUntil([] { return TaskSystemMenu::Instance() && TaskSystemMenu::Instance()->IsRescuing(); }, 5));
    Play("back \n wait 0.5 \n back");
    EXPECT_TRUE(TaskSystemMenu::Instance());
    // The rescued pet thanks the player, and its menu follows.
    Play("until Narration/Dialog/Bubble \n wait 1 \n tap Narration/Dialog/Bubble \n wait 1 \n tap "
         "Narration/Dialog/Bubble");
    Play("until PetRescueMenu \n gone TaskSystemMenu");
    EXPECT_FALSE(TaskSystemMenu::Instance());
}

TEST_F(TasksPlay, ARelaunchDuringAPurchasesPresentationKeepsWhatWasBought) {
    Play(R"(
        tap 960 540
        onboard
        tap LevelStartMenu/Play
        cook
        wait 1
        tap LevelWinMenu/Accept
        until TasksButton/Button
        wait 1
        tap TasksButton/Button
        until TaskSystemMenu/TaskSign
        wait 1
        tap TaskSystemMenu/TaskSign
        wait 2)");
    RelaunchToTheSanctuary();
    const PlayerData::HouseData& garden = *PlayerData::Profile::Instance()->GetHouse("FirstHouse");
    EXPECT_EQ(garden.Crates.front().State, PlayerData::CrateData::CrateState::Collected);
    EXPECT_EQ(TaskSystem::Instance()->GetNumStarsAvailable(), 0);
    EXPECT_EQ(TaskSystem::Instance()->GetNextAvailablePawvaleTask()->ItemId, "ShibaInu");
}

TEST_F(TasksPlay, APlayerWhoBuysWhatTheStarsPayForReachesTheEndWithEverythingBoughtAndPlaysOn) {
    // Halfway, the player quits and comes back a day later.
    Play("tap 960 540 \n onboard \n campaign 35 \n clock +1440 \n relaunch \n campaign 95 EndOfContentPopUp/Collect \n "
         "wait 1");
    const TaskSystem& tasks = *TaskSystem::Instance();
    EXPECT_EQ(PlayerData::Profile::Instance()->LevelIndex(), ConfigPlugin::Current()->GetNumLevels());
    EXPECT_EQ(tasks.GetNumStarsAvailable(), 0);
    for (const auto& group : tasks.Groups()) {
        EXPECT_EQ(group->State, Tasks::GroupState::Complete) << "group " << group->Id();
    }

    const int hats = PlayerData::Profile::Instance()->PremiumMoney();
    Play("tap EndOfContentPopUp/Collect \n gone EndOfContentPopUp \n wait 2");
    EXPECT_GT(PlayerData::Profile::Instance()->PremiumMoney(), hats);
    // The sanctuary stays open to the player, before and after a relaunch, with nothing more to buy.
    Play("relaunch \n wait 2 \n tap Play \n until SanctuaryUI/Progress \n until SettingsButton \n wait 2");
    EXPECT_FALSE(EndOfContentPopUp::Instance());
    EXPECT_FALSE(Scenes::Find("TasksButton", Include::Inactive)->IsActive());
    Play("tap SettingsButton \n until OptionsMenu \n back \n gone OptionsMenu");
    // What follows the monkey there asks no level of a player who has won them all.
    Play("startlevel");
}

TEST_F(TasksPlay, ARestyleWhoseItemsCannotBeFetchedAfterThePaymentLeavesTheMenuFreeToClose) {
    Play("tap 960 540 \n onboard \n campaign 2 \n wait 2");
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    // The sign is up; the player taps it for another style and hears the keeper out.
    Sanctuary::Events::ChangeRenovation("FirstHouse", *player.GetHouse("FirstHouse")->GetCrate("Sign"));
    for (int lines = 0; !game->StepUntil([] { return bool(HomeOptionsMenu::Instance()); }, 2); ++lines) {
        ASSERT_LT(lines, 10);
        if (NarrativeManager::Instance()->InProgress()) {
            Play("tap Narration/Dialog/Bubble");
        }
    }
    // It is paid for, but what was bought cannot be fetched.
    Play("until HomeOptionsMenu/Panel/Purchase \n wait 1 \n fail GetUserInventory 500 \n tap "
         "HomeOptionsMenu/Panel/Purchase \n wait 2");
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    Play(
        "tap HomeOptionsMenu/Panel/Close \n gone HomeOptionsMenu \n tap SanctuaryUI/Play \n until LevelStartMenu/Play");
}

bool KennelIsDone() {
    const PlayerData::CrateData& kennel = *PlayerData::Profile::Instance()->GetHouse(0)->GetCrate("Kennel");
    return kennel.State == PlayerData::CrateData::CrateState::Collected && kennel.AppliedOption >= 0;
}

struct RelaunchCase {
    const char* name;
    const char* group;
    int stars;
    const char* task;
    /// When to relaunch, once the task is bought.
    std::function<bool()> during;
    int starsAfter;
    std::function<bool()> kept;

    friend void PrintTo(const RelaunchCase& each, std::ostream* out) { *out << each.name; }
};

class RelaunchPlay : public TasksPlay, public testing::WithParamInterface<RelaunchCase> {};

TEST_P(RelaunchPlay, ARelaunchDuringAPresentationLeavesNobodyStuck) {
    const RelaunchCase& each = GetParam();
    Arrive(each.group, each.stars);
    Play(fmt::format("tap TasksButton/Button \n until TaskSystemMenu/{0} \n wait 1 \n tap TaskSystemMenu/{0}",
                     each.task));
    // The keeper's words are heard out on the way.
    for (int tries = 0; !game->StepUntil(each.during, 2); ++tries) {
        ASSERT_LT(tries, 15);
        if (NarrativeManager::Instance()->InProgress()) {
            Play("tap Narration/Dialog/Bubble");
        }
    }
    // What the way here did in memory is saved, as play would have saved it.
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    profile.UpdateUserDataEvent.Raise("levelIndex", std::to_string(profile.LevelIndex()));
    for (int house = 0; profile.GetHouse(house); ++house) {
        profile.SetHouse(*profile.GetHouse(house));
    }
    RelaunchToTheSanctuary();
    EXPECT_EQ(TaskSystem::Instance()->GetNumStarsAvailable(), each.starsAfter);
    EXPECT_TRUE(each.kept()) << "what was bought is kept";
    Play("tap SanctuaryUI/Play \n until LevelStartMenu/Play");
}

INSTANTIATE_TEST_SUITE_P(
    Presentations, RelaunchPlay,
    testing::Values(RelaunchCase{"Rescue", "2", 2, "TaskShibaInu",
                                 [] { return TaskSystemMenu::Instance() && TaskSystemMenu::Instance()->IsRescuing(); },
                                 0,
                                 [] {
                                     return PlayerData::Profile::Instance()->GetHouse(0)->GetPet("ShibaInu")->State !=
                                            PlayerData::PetData::PetState::Unavailable;
                                 }},
                    RelaunchCase{"Reveal", "4", 2, "TaskKennel",
                                 [] { return !Scenes::FindComponents<SanctuaryRemoveDirtyTileEffect>().empty(); }, 0,
                                 [] { return KennelIsDone(); }},
                    // The first style stands until the player picks another.
                    RelaunchCase{"StyleChoice", "4", 2, "TaskKennel",
                                 [] { return HomeOptionsMenu::Instance() && HomeOptionsMenu::Instance()->IsFullyIn(); },
                                 0, [] { return KennelIsDone(); }},
                    RelaunchCase{"FoodUpgrade", "3", 3, "TaskDough", [] { return bool(TaskRewardMenu::Instance()); }, 2,
                                 [] { return true; }},
                    RelaunchCase{"Theme", "8", 2, "TaskBakehouse", [] { return !TaskSystemMenu::Instance(); }, 0,
                                 [] { return TaskSystem::IsNextLevelThemeUnlocked(); }},
                    RelaunchCase{"NewHabitat", "16", 2, "TaskLakeside", [] { return bool(NewHomePopup::Instance()); },
                                 0, [] { return PlayerData::Profile::Instance()->IsHouseUnlocked(1); }}),
    [](const testing::TestParamInfo<RelaunchCase>& info) { return std::string(info.param.name); });

} // namespace
