#pragma once

#include "game/data/config/LevelInfo.h"
#include "game/foundation/Singleton.h"
#include "game/progression/tasks/TaskGroup.h"

#include <memory>
#include <optional>

class PawvaleTask;

namespace PlayerData {
class Profile;
}

/// The tasks that stars are spent on, and the order in which they open. It keeps no balance of stars: what the player
/// can spend is always the levels won less the cost of every task that the save shows done, so the balance follows
/// the save wherever that was changed.
///
/// Lives in the init scene for the whole run. Task and group pointers stay valid until the groups are built again.
class TaskSystem final : public Singleton<TaskSystem> {
public:
    using TaskState = Tasks::TaskState;
    using GroupState = Tasks::GroupState;

    static constexpr std::string_view DefaultTaskGroupId = "1";

    static void Describe(Schema<TaskSystem>& schema);
    void OnCreate() override;

    /// Keeps the table's text and builds the groups from it afresh.
    void CreateTaskGroupsFromCSV(std::string text);
    /// Adds a rescue task to the list, which keeps the table's order.
    void RegisterPawvaleTask(PawvaleTask& task) { _pawvaleTasks.push_back(&task); }
    /// Binds every task to its record of the save; the save's load calls it, followed by `UpdateStates`.
    void ValidateTaskData() const;
    /// Walks the groups from the root, so that every state and the stars used follow the save. Without a root group
    /// nothing opens.
    void UpdateStates() const;

    /// Levels won less the stars used. Negative when the save holds more done tasks than levels won.
    int GetNumStarsAvailable() const;
    /// The open groups, in the table's order.
    std::vector<TaskGroup*> GetActiveGroups() const;
    TaskGroup* GetTaskGroup(std::string_view id) const;
    TaskGroup* GetGroupForTask(const Task& task) const;
    const TaskGroups& Groups() const { return _groups; }

    /// The open tasks that the stars buy together, cheapest first.
    std::vector<Task*> GetCompletableTasks() const;
    int NumCompletableTasks() const { return static_cast<int>(GetCompletableTasks().size()); }
    bool AnyTasksCompletable() const { return NumCompletableTasks() > 0; }
    /// Spends the stars on a task: false, with nothing changed, when they are too few or the task refuses.
    bool CompleteTask(Task& task) const;

    /// The first rescue still to be bought, or null.
    PawvaleTask* GetNextAvailablePawvaleTask() const;
    /// The last rescue bought, or null.
    PawvaleTask* GetLastCompletePawvaleTask() const;
    /// The stars from the root to the group of this pet's rescue, done or not; -1 when no reachable group holds it.
    int GetNumStarsToPawvaleTask(std::string_view petId) const;

    /// A debug tool: plays every configured level in memory on a fresh save of the same player, which then stays the
    /// current one, buys the cheapest completable task after each, and logs how the stars went. Nothing is stored.
    void SimulatePlaythrough();

    /// Whether the restaurant of the next level to play is open. True past the end of the level list.
    static bool IsNextLevelThemeUnlocked();
    /// The address of a level of the list; none past its end or when it does not read.
    static std::optional<Utilities::LevelInfo> LevelAddress(int levelIndex);

private:
    void HandleProgressLoaded() const;

    /// The save of the last debug play-through, which has stood in for the player's since.
    std::unique_ptr<PlayerData::Profile> _simulatedSave;
    TaskGroups _groups;
    std::vector<PawvaleTask*> _pawvaleTasks;
    std::string _csv;
};
