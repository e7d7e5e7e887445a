/*
 * Turns the text of the task table into groups of tasks, and keeps the state of a group in step
 * with its tasks. `CreateGroupsFromCSV` cuts the rows into runs by group id and hands each row to
 * `TaskFactory`, which adds either a task or the ids of groups to unlock. Links are kept as plain
 * ids, so `ValidateTaskData` can check them only once the `TaskSystem` knows its groups. It also
 * binds the tasks to their save records.
 */
#include "game/progression/tasks/TaskGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/progression/tasks/FoodUpgradeTask.h"
#include "game/progression/tasks/HabitatUnlockTask.h"
#include "game/progression/tasks/PawvaleTask.h"
#include "game/progression/tasks/SanctuaryUpgradeTask.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/ThemeUnlockTask.h"

#include <algorithm>

namespace {

constexpr size_t MaxColumns = 10;
constexpr size_t GroupColumn = 0;
constexpr size_t KindColumn = 1;
constexpr size_t LinkColumn = 3;
/// Task rows reach up to the icon; link rows up to their list.
constexpr size_t TaskRowColumns = 8;
// Lower than for a task row, because a link row needs nothing after its list and would otherwise
// be rejected for missing an icon.
constexpr size_t LinkRowColumns = 4;

bool IsLinkRow(const Csv::Row& row) {
    return row.size() > KindColumn && row[KindColumn] == Task::Type_UnlockTasks;
}

bool HasGroup(const TaskGroups& groups, std::string_view id) {
    return std::ranges::any_of(groups, [id](const auto& group) { return group->Id() == id; });
}

/// Keeps `group` unless an earlier run of rows took its id.
void Store(TaskGroups& groups, std::unique_ptr<TaskGroup> group, int firstRow) {
    // `CreateGroupsFromCSV` passes null before its first group exists, and at the end when the
    // table has no rows below the header.
    if (!group) {
        return;
    }
    if (HasGroup(groups, group->Id())) {
        Log::Error("Task group '{}' on line {} repeats an earlier group and is left out", group->Id(), firstRow + 1);
        return;
    }
    groups.push_back(std::move(group));
}

} // namespace

std::unique_ptr<TaskGroup> TaskGroup::Create(std::string id) {
    return std::unique_ptr<TaskGroup>(new TaskGroup(std::move(id)));
}

Task* TaskGroup::GetTask(int index) const {
    return index >= 0 && index < GetNumTasks() ? _tasks[static_cast<size_t>(index)].get() : nullptr;
}

void TaskGroup::ValidateTaskData(const TaskSystem& system) const {
    for (const std::string& id : _groupsToUnlock) {
        if (!system.GetTaskGroup(id)) {
            Log::Error("TaskGroup {} has a group to unlock when complete that doesn't exist: {}", _id, id);
        }
    }
    for (const std::unique_ptr<Task>& task : _tasks) {
        task->ValidateData();
    }
}

void TaskGroup::RefreshState() {
    bool complete = true;
    for (const std::unique_ptr<Task>& task : _tasks) {
        // Kept apart from the `&&` below, so that tasks after an open one are still refreshed and
        // their cost counted.
        task->RefreshState();
        complete = complete && task->State == Tasks::TaskState::Complete;
    }
    // Never yields Unavailable: refreshing a group that was closed opens it.
    State = complete ? Tasks::GroupState::Complete : Tasks::GroupState::Available;
}

TaskGroups TaskGroupsFactory::CreateGroupsFromCSV(std::string_view text) {
    const std::vector<Csv::Row> rows = Csv::Parse(text, {.dropTrailingEmptyLines = true, .maxColumns = MaxColumns});
    TaskGroups groups;
    std::unique_ptr<TaskGroup> current;
    std::string currentId;
    int firstRow = 0;
    int taskIndex = 0;
    for (size_t index = 1; index < rows.size(); ++index) {
        const Csv::Row& row = rows[index];
        const int rowNumber = static_cast<int>(index);
        // The test for `current` matters on the first row: an empty group id there equals the
        // initial `currentId` and would otherwise leave no group to add to.
        if (row[GroupColumn] != currentId || !current) {
            Store(groups, std::move(current), firstRow);
            currentId = row[GroupColumn];
            current = TaskGroup::Create(currentId);
            firstRow = rowNumber;
            taskIndex = 0;
        }
        TaskFactory::AddTaskToGroupFromCSV(*current, row, taskIndex, rowNumber);
        // Counts link rows and rejected rows too, so `TaskIndex` is the place in the run and can
        // differ from the index that `GetTask` takes.
        ++taskIndex;
    }
    // The loop stores a group when the next one begins, so the last one is still pending here.
    Store(groups, std::move(current), firstRow);
    return groups;
}

std::unique_ptr<Task> TaskFactory::Create(std::string_view type) {
    if (type == Task::Type_Pawvale) {
        return std::make_unique<PawvaleTask>();
    }
    if (type == Task::Type_FoodUpgrade) {
        return std::make_unique<FoodUpgradeTask>();
    }
    if (type == Task::Type_SanctuaryUpgrade) {
        return std::make_unique<SanctuaryUpgradeTask>();
    }
    if (type == Task::Type_ThemeUnlock) {
        return std::make_unique<ThemeUnlockTask>();
    }
    if (type == Task::Type_HabitatUnlock) {
        return std::make_unique<HabitatUnlockTask>();
    }
    return nullptr;
}

void TaskFactory::AddTaskToGroupFromCSV(TaskGroup& group, const Csv::Row& row, int taskIndex, int rowNumber) {
    const int line = rowNumber + 1;
    if (IsLinkRow(row)) {
        if (row.size() < LinkRowColumns) {
            Log::Error("Problem with task on line {}", line);
            return;
        }
        // One field holds the whole list: "a, b" gives the two ids "a" and "b", trimmed of the
        // space after the comma.
        for (const std::string& id : Strings::Split(row[LinkColumn], ',')) {
            group.AddGroupToUnlockWhenComplete(std::string(Strings::Trim(id)));
        }
        return;
    }
    std::unique_ptr<Task> task = Create(row.size() > KindColumn ? std::string_view(row[KindColumn]) : "");
    if (!task) {
        Log::Error("UNKNOWN TASK TYPE on line {}", line);
        return;
    }
    task->TaskIndex = taskIndex;
    task->SetupFromCSV(row);
    // The length can be tested after the setup because `Field` gives an empty string past the end
    // of a row. The test is still needed, since `IsValid` does not look at the icon.
    if (row.size() < TaskRowColumns || !task->IsValid()) {
        Log::Error("Problem with task on line {}", line);
        return;
    }
    group.AddTask(std::move(task));
}
