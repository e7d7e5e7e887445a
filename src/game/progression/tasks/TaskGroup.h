#pragma once

#include "game/progression/tasks/Task.h"

#include <memory>
#include <vector>

class TaskSystem;

/// Tasks that open together, and the groups that open once all of them are done.
class TaskGroup {
public:
    static std::unique_ptr<TaskGroup> Create(std::string id);

    void AddTask(std::unique_ptr<Task> task) { _tasks.push_back(std::move(task)); }
    void AddGroupToUnlockWhenComplete(std::string id) { _groupsToUnlock.push_back(std::move(id)); }
    int GetNumTasks() const { return static_cast<int>(_tasks.size()); }
    /// Null for an index outside the list.
    Task* GetTask(int index) const;
    const std::vector<std::unique_ptr<Task>>& AllTasks() const { return _tasks; }
    const std::vector<std::string>& GroupsToUnlock() const { return _groupsToUnlock; }

    /// Reports listed groups that `system` does not know, and binds every task to its save record.
    void ValidateTaskData(const TaskSystem& system) const;
    /// Refreshes the tasks; complete when all are done, which a group without tasks is.
    void RefreshState();

    const std::string& Id() const { return _id; }
    Tasks::GroupState State = Tasks::GroupState::Unavailable;

private:
    explicit TaskGroup(std::string id) : _id(std::move(id)) {}

    std::string _id;
    std::vector<std::unique_ptr<Task>> _tasks;
    std::vector<std::string> _groupsToUnlock;
};

/// The groups in the order in which the table first names them.
using TaskGroups = std::vector<std::unique_ptr<TaskGroup>>;

namespace TaskGroupsFactory {

/// Each run of rows with one group id forms a group. Malformed rows, and a second run of an id, are logged and left
/// out.
TaskGroups CreateGroupsFromCSV(std::string_view text);

} // namespace TaskGroupsFactory

namespace TaskFactory {

/// Adds a task row, or the groups of a link row, to `group`. `rowNumber` counts from 0 with the header.
void AddTaskToGroupFromCSV(TaskGroup& group, const Csv::Row& row, int taskIndex, int rowNumber);

/// A task of that kind; null for a kind outside the list.
std::unique_ptr<Task> Create(std::string_view type);

} // namespace TaskFactory
