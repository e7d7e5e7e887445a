#include "drive/DriveError.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/input/CustomGraphicRaycaster.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/progression/tasks/PawvaleTask.h"
#include "game/progression/tasks/TaskReminderManager.h"
#include "game/progression/tasks/TaskRewardMenu.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TaskSystemMenu.h"
#include "game/sanctuary/SanctuaryEvents.h"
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
    Play("tap TaskRewardMenu/Panel/Okay \n gone TaskRewardMenu");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(TaskSystem::Instance()->GetNumStarsAvailable(), 1);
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
        wait 2
        relaunch
        wait 2
        tap Play
        wait 3
        state states/Sanctuary
        until SanctuaryUI/Play
        wait 1)");
    const PlayerData::HouseData& garden = *PlayerData::Profile::Instance()->GetHouse("FirstHouse");
    EXPECT_EQ(garden.Crates.front().State, PlayerData::CrateData::CrateState::Collected);
    EXPECT_EQ(TaskSystem::Instance()->GetNumStarsAvailable(), 0);
    EXPECT_EQ(TaskSystem::Instance()->GetNextAvailablePawvaleTask()->ItemId, "ShibaInu");
}

} // namespace
