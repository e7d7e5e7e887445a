/*
 * Builds the task groups from a table, derives from the save what is open, and spends stars on
 * tasks. When a load is reported, the tasks are bound to their records and UpdateStates walks the
 * groups from the root, which settles the states and the stars used that the queries read.
 * CompleteTask repeats that walk after a purchase, before it announces it. The groups own the
 * tasks, while the rescue list and the returned vectors hold plain pointers into them, so nothing
 * may keep such a pointer across a rebuild.
 */
#include "game/progression/tasks/TaskSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/LoadHandlers.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/progression/tasks/PawvaleTask.h"
#include "game/progression/tasks/ThemeUnlockTask.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <algorithm>
#include <deque>

REGISTER_COMPONENT(TaskSystem);

namespace {

using RestaurantState = PlayerData::RestaurantData::RestaurantState;

std::vector<Task*> Available(const TaskGroup& group) {
    std::vector<Task*> tasks;
    for (const std::unique_ptr<Task>& task : group.AllTasks()) {
        if (task->State == Tasks::TaskState::Available) {
            tasks.push_back(task.get());
        }
    }
    return tasks;
}

} // namespace

void TaskSystem::Describe(Schema<TaskSystem>& /*schema*/) {}

void TaskSystem::OnCreate() {
    PlayerData::LoadHandlers::ProgressLoaded.Subscribe(this, [this] { HandleProgressLoaded(); });
}

void TaskSystem::HandleProgressLoaded() const {
    // Binding comes first, because the walk takes the states from the records that the tasks are
    // bound to.
    ValidateTaskData();
    UpdateStates();
}

void TaskSystem::CreateTaskGroupsFromCSV(std::string text) {
    _csv = std::move(text);
    // The rescue list points into the old groups, which the next assignment destroys, so it is
    // emptied here and refilled below in the table's order.
    _pawvaleTasks.clear();
    _groups = TaskGroupsFactory::CreateGroupsFromCSV(_csv);
    for (const std::unique_ptr<TaskGroup>& group : _groups) {
        for (const std::unique_ptr<Task>& task : group->AllTasks()) {
            if (task->TaskType() == Task::Type_Pawvale) {
                // The cast is unchecked and relies on the type tag: whatever reports Type_Pawvale
                // has to be a PawvaleTask.
                RegisterPawvaleTask(static_cast<PawvaleTask&>(*task));
            }
        }
    }
}

void TaskSystem::ValidateTaskData() const {
    for (const std::unique_ptr<TaskGroup>& group : _groups) {
        group->ValidateTaskData(*this);
    }
}

void TaskSystem::UpdateStates() const {
    // The stars used are one total shared by all tasks, and the walk builds it afresh; without the
    // reset, the amounts of the last walk would count again.
    Task::ResetNumStarsUsed();
    std::vector<TaskGroup*> stack;
    if (TaskGroup* root = GetTaskGroup(DefaultTaskGroupId)) {
        stack.push_back(root);
    }
    // The table forms a tree below the root; a group that two complete groups list is walked once for each.
    while (!stack.empty()) {
        TaskGroup& group = *stack.back();
        stack.pop_back();
        group.RefreshState();
        // Only a complete group opens the ones it lists, so each branch ends at its first
        // unfinished group, and groups beyond it are not refreshed. Listed ids that match no group
        // are passed over.
        if (group.State != GroupState::Complete) {
            continue;
        }
        for (const std::string& id : group.GroupsToUnlock()) {
            if (TaskGroup* next = GetTaskGroup(id)) {
                stack.push_back(next);
            }
        }
    }
}

int TaskSystem::GetNumStarsAvailable() const {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // With 12 levels won and done tasks worth 9 stars, 3 are left. Without a profile the levels
    // count as 0.
    return (profile ? profile->LevelIndex() : 0) - Task::NumStarsUsed();
}

std::vector<TaskGroup*> TaskSystem::GetActiveGroups() const {
    std::vector<TaskGroup*> active;
    for (const std::unique_ptr<TaskGroup>& group : _groups) {
        if (group->State == GroupState::Available) {
            active.push_back(group.get());
        }
    }
    return active;
}

TaskGroup* TaskSystem::GetTaskGroup(std::string_view id) const {
    const auto found = std::ranges::find_if(_groups, [id](const auto& group) { return group->Id() == id; });
    return found != _groups.end() ? found->get() : nullptr;
}

TaskGroup* TaskSystem::GetGroupForTask(const Task& task) const {
    for (const std::unique_ptr<TaskGroup>& group : _groups) {
        if (std::ranges::any_of(group->AllTasks(), [&task](const auto& each) { return each.get() == &task; })) {
            return group.get();
        }
    }
    return nullptr;
}

std::vector<Task*> TaskSystem::GetCompletableTasks() const {
    std::vector<Task*> open;
    for (const TaskGroup* group : GetActiveGroups()) {
        std::ranges::copy(Available(*group), std::back_inserter(open));
    }
    // Going from cheap to dear fits in as many tasks as possible, and the stable sort keeps equal
    // costs in the table's order. With 5 stars and costs of 4, 1 and 2, the tasks for 1 and 2 are
    // taken, 2 stars remain, and the 4 ends the pass. Nothing after it can be cheaper, hence the
    // break.
    std::ranges::stable_sort(open, {}, &Task::NumStarsToComplete);
    int budget = GetNumStarsAvailable();
    std::vector<Task*> completable;
    for (Task* task : open) {
        if (task->NumStarsToComplete > budget) {
            break;
        }
        budget -= task->NumStarsToComplete;
        completable.push_back(task);
    }
    return completable;
}

bool TaskSystem::CompleteTask(Task& task) const {
    // The balance is tested first, so that Complete, which makes the purchase, is not reached for
    // a task that the player cannot pay.
    if (GetNumStarsAvailable() < task.NumStarsToComplete || !task.Complete()) {
        return false;
    }
    // States and balance are settled before the event goes out, because a listener such as the
    // task button reads them in its handler.
    UpdateStates();
    SanctuaryEvents::TaskComplete(task);
    const TaskGroup* group = GetGroupForTask(task);
    // The purchase already stands here, so a task without a group goes unreported but still counts
    // as completed.
    if (!group) {
        Log::Error("Couldn't find TaskGroup for Task");
        return true;
    }
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
        analytics->ReportEvent("TASKS.TASK_COMPLETE",
                               {{"taskGroup", group->Id()},
                                {"taskType", task.TaskType()},
                                {"itemId", task.ItemId},
                                {"maxLevelBeat", profile ? profile->MaxLevelBeat() : -1},
                                {"daysActive", std::to_string(profile ? profile->DaysActive() : 0)}});
    }
    return true;
}

PawvaleTask* TaskSystem::GetNextAvailablePawvaleTask() const {
    const auto found = std::ranges::find_if(
        _pawvaleTasks, [](const PawvaleTask* task) { return task->State == TaskState::Available; });
    return found != _pawvaleTasks.end() ? *found : nullptr;
}

PawvaleTask* TaskSystem::GetLastCompletePawvaleTask() const {
    // Last goes by the table's order, searched from the back, and not by the time of purchase.
    const auto found = std::ranges::find_if(_pawvaleTasks.rbegin(), _pawvaleTasks.rend(),
                                            [](const PawvaleTask* task) { return task->State == TaskState::Complete; });
    return found != _pawvaleTasks.rend() ? *found : nullptr;
}

int TaskSystem::GetNumStarsToPawvaleTask(std::string_view petId) const {
    // The search is breadth first, so the sum covers every group taken from the queue before the
    // pet's, including siblings listed earlier, but none of the tasks in the pet's own group. If
    // the root costs 3 and lists a group costing 4 and then the pet's group, the answer is 7.
    std::deque<const TaskGroup*> queue;
    if (const TaskGroup* root = GetTaskGroup(DefaultTaskGroupId)) {
        queue.push_back(root);
    }
    int sum = 0;
    while (!queue.empty()) {
        const TaskGroup& group = *queue.front();
        queue.pop_front();
        const auto& tasks = group.AllTasks();
        if (std::ranges::any_of(tasks, [petId](const auto& task) { return task->ItemId == petId; })) {
            return sum;
        }
        for (const std::unique_ptr<Task>& task : tasks) {
            sum += task->NumStarsToComplete;
        }
        for (const std::string& id : group.GroupsToUnlock()) {
            if (const TaskGroup* next = GetTaskGroup(id)) {
                queue.push_back(next);
            }
        }
    }
    return -1;
}

std::optional<Utilities::LevelInfo> TaskSystem::LevelAddress(int levelIndex) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    try {
        return config ? Utilities::LevelInfo::Parse(config->GetLevel(levelIndex)) : std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void TaskSystem::SimulatePlaythrough() {
    // Keeps the purchases of the run out of storage. Both breaks below leave only the loop, so the
    // last line still turns saving on again.
    Task::SetAutoSave(false);
    Task::ResetNumStarsUsed();
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    // The queries and CompleteTask read the current profile, so this save has to be in place
    // before the groups are rebuilt and their states worked out.
    _simulatedSave = std::make_unique<PlayerData::Profile>(player ? player->PFID() : std::string());
    PlayerData::Profile& save = *_simulatedSave;
    CreateTaskGroupsFromCSV(std::string(_csv));
    UpdateStates();

    std::string report = "---------- SIMULATE PLAYTHROUGH ----------\n";
    const GameConfig::Config* config = ConfigPlugin::Current();
    const int levels = config ? config->GetNumLevels() : 0;
    for (int level = 0; level < levels; ++level) {
        save.FakeProcessLevelComplete(level);
        const std::vector<Task*> completable = GetCompletableTasks();
        // Having nothing to buy is no dead end while the next level can be played for another
        // star; the run is stuck only if that level's restaurant is shut as well.
        if (completable.empty()) {
            if (!IsNextLevelThemeUnlocked()) {
                report +=
                    fmt::format("Stuck on level {} with no completable tasks and no levels to play!\n", level + 1);
                break;
            }
            continue;
        }
        Task& task = *completable.front();
        if (!CompleteTask(task)) {
            report += "I have enough stars to complete a task, but couldn't complete it. See error above\n";
            break;
        }
        if (task.TaskType() == Task::Type_HabitatUnlock) {
            report += fmt::format("INFO: Unlocked Habitat {} and have {} stars remaining\n", task.HouseNum,
                                  GetNumStarsAvailable());
        } else if (const auto* theme = dynamic_cast<const ThemeUnlockTask*>(&task)) {
            report += fmt::format("INFO: Unlocked Habitat {} Theme {} and have {} stars remaining\n", task.HouseNum,
                                  theme->ThemeNum, GetNumStarsAvailable());
        }
    }
    report += fmt::format("---------- FINISHED SIMULATE PLAYTHROUGH ----------\nNum stars remaining: {}",
                          GetNumStarsAvailable());
    Log::Info("{}", report);
    Task::SetAutoSave(true);
}

bool TaskSystem::IsNextLevelThemeUnlocked() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (!config || !profile) {
        return false;
    }
    const std::optional<Utilities::LevelInfo> address = LevelAddress(profile->LevelIndex());
    // A missing address reads as house 0, restaurant 0, and that pair counts as open without a
    // look at the save.
    const int houseNum = address ? address->House : 0;
    const int restaurantNum = address ? address->Restaurant : 0;
    if (houseNum == 0 && restaurantNum == 0) {
        return true;
    }
    PlayerData::HouseData* house = profile->GetHouse(houseNum);
    const PlayerData::RestaurantData* restaurant = house ? house->GetRestaurant(restaurantNum) : nullptr;
    return restaurant && restaurant->State == RestaurantState::Available;
}
