/*
 * Judges whether the task table can be played from the first level to the last. Single rows are
 * first compared with the configuration, then the table as a whole: its kinds of task, its
 * coverage of houses, and its groups as a tree. After that come the sums of stars, and finally a
 * simulated game in Playthrough. TaskTree and LevelList are built once and shared by these checks,
 * which only add to the list of faults. One star is earned for each level won, which is why costs
 * and level indexes can be compared directly.
 */
#include "content/config/TaskTableFaults.h"

#include "engine/core/Strings.h"
#include "game/data/config/Config.h"
#include "game/data/config/LevelInfo.h"
#include "game/progression/tasks/FoodUpgradeTask.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/ThemeUnlockTask.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

constexpr std::string_view FirstCrate = "Sign";
constexpr int FirstCrateCost = 1;
/// A player who buys whatever they can must find something within this many levels.
constexpr int MostLevelsWithoutAPurchase = 3;
/// Food upgrades begin at the second level; the first is where every food starts.
constexpr int FirstUpgradeLevel = 1;

using Faults = std::vector<std::string>;
/// A house and a restaurant in it.
using Theme = std::pair<int, int>;

std::string Describe(const Task& task) {
    if (const auto* theme = dynamic_cast<const ThemeUnlockTask*>(&task)) {
        return fmt::format("{} of house {} theme {}", task.TaskType(), task.HouseNum, theme->ThemeNum);
    }
    if (task.TaskType() == Task::Type_HabitatUnlock) {
        return fmt::format("{} of house {}", task.TaskType(), task.HouseNum);
    }
    return fmt::format("{} \"{}\"", task.TaskType(), task.ItemId);
}

/// The restaurant that a task opens, if it opens one.
std::optional<Theme> OpenedTheme(const Task& task) {
    if (const auto* theme = dynamic_cast<const ThemeUnlockTask*>(&task)) {
        return Theme{task.HouseNum, theme->ThemeNum};
    }
    if (task.TaskType() == Task::Type_HabitatUnlock) {
        // A house opens together with its first restaurant, which has the number 0, so only later
        // restaurants have unlock tasks of their own.
        return Theme{task.HouseNum, 0};
    }
    return std::nullopt;
}

/// Reads the task table as the game's tree of groups.
class TaskTree {
public:
    explicit TaskTree(const TaskGroups& groups) : _groups(groups) {}

    // Null for an unknown id, which callers have to test for. If two groups share an id, the first
    // in the table is found.
    const TaskGroup* Find(std::string_view id) const {
        const auto found = std::ranges::find_if(_groups, [id](const auto& group) { return group->Id() == id; });
        return found != _groups.end() ? found->get() : nullptr;
    }

    /// The group and all that it opens, directly or not.
    std::set<const TaskGroup*> Subtree(const TaskGroup& root) const {
        // The result includes the root itself; a caller that wants only what lies behind it has to
        // erase it.
        std::set<const TaskGroup*> reached;
        std::vector<const TaskGroup*> pending{&root};
        while (!pending.empty()) {
            const TaskGroup* group = pending.back();
            pending.pop_back();
            // A group may be pending more than once, when several groups open it or when groups
            // open each other in a circle. Going on only at its first visit is what lets the loop
            // end.
            if (!reached.insert(group).second) {
                continue;
            }
            for (const std::string& id : group->GroupsToUnlock()) {
                if (const TaskGroup* next = Find(id)) {
                    pending.push_back(next);
                }
            }
        }
        return reached;
    }

    const TaskGroups& Groups() const { return _groups; }

private:
    // Borrowed, like the group pointers that the methods hand out: the groups must outlive the
    // tree and all that is gathered from it.
    const TaskGroups& _groups;
};

/// The first level of every restaurant, by its index in the level list; a restaurant without levels begins where the
/// list ends.
class LevelList {
public:
    explicit LevelList(const GameConfig::Config& config) : _count(config.GetNumLevels()) {
        // Goes from the last level to the first, so that the final write for a restaurant is its
        // lowest index. With levels 0 to 4 in one restaurant and 5 to 9 in the next, the entries
        // end as 0 and 5. The list of restaurants is gathered backwards by this and has to be
        // reversed afterwards.
        for (int index = _count - 1; index >= 0; --index) {
            if (const auto address = Utilities::LevelInfo::Parse(config.GetLevel(index))) {
                _themes.emplace_back(address->House, address->Restaurant);
                _firstLevel[_themes.back()] = index;
            }
        }
        std::ranges::reverse(_themes);
    }

    int Count() const { return _count; }
    // The result equals Count() for a restaurant without levels, and callers compare the two to
    // recognize one. It also suits the sums of stars: such a restaurant must open once the stars
    // of all levels are spent.
    int FirstLevelOf(Theme theme) const {
        const auto found = _firstLevel.find(theme);
        return found != _firstLevel.end() ? found->second : _count;
    }
    /// The restaurant of the level at that index.
    Theme ThemeAt(int index) const { return _themes.at(static_cast<size_t>(index)); }

private:
    int _count;
    std::vector<Theme> _themes;
    std::map<Theme, int> _firstLevel;
};

// Looks at one task by itself: that it costs something and that what it names exists in its house.
// The order of the table and the other tasks play no part.
void CheckRecord(const Task& task, const GameConfig::Config& config, Faults& faults) {
    const GameConfig::House* house = config.GetHouse(task.HouseNum);
    const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("{}: {}", Describe(task), what)); };
    if (task.NumStarsToComplete < 1) {
        fault("it must cost at least one star");
    }
    if (!house) {
        fault(fmt::format("there is no house {}", task.HouseNum));
        // The tests below all look inside the house.
        return;
    }
    const std::string_view type = task.TaskType();
    // The conditions join the kind of task with its failure, so a correct row runs on through the
    // remaining branches, which ask for other kinds and leave it alone.
    if (type == Task::Type_Pawvale && !house->GetPet(task.ItemId)) {
        fault(fmt::format("{} has no such pet", house->Name));
    } else if (type == Task::Type_SanctuaryUpgrade && !house->GetCrate(std::string_view(task.ItemId))) {
        fault(fmt::format("{} has no crate of that renovation", house->Name));
    } else if (const auto* theme = dynamic_cast<const ThemeUnlockTask*>(&task)) {
        if (theme->ThemeNum < 1) {
            fault("the first restaurant of a house opens with the house");
        } else if (!house->GetRestaurant(theme->ThemeNum)) {
            fault(fmt::format("{} has no such restaurant", house->Name));
        }
    } else if (type == Task::Type_HabitatUnlock && house->Restaurants.empty()) {
        fault(fmt::format("{} has no restaurant to open", house->Name));
    } else if (const auto* food = dynamic_cast<const FoodUpgradeTask*>(&task)) {
        const GameConfig::Restaurant* restaurant = house->GetRestaurant(food->ThemeNum);
        const GameConfig::Upgrade* upgrade = restaurant ? restaurant->GetUpgrade(food->ItemId) : nullptr;
        if (!upgrade) {
            fault(fmt::format("{} theme {} has no such upgrade", house->Name, food->ThemeNum));
        } else if (food->ItemLevel < FirstUpgradeLevel) {
            fault("food upgrades begin at level 2");
        } else if (food->ItemLevel > upgrade->GetNumLevels()) {
            fault(fmt::format("the upgrade has only {} levels", upgrade->GetNumLevels() + 1));
        }
    }
}

/// Every pet and crate of a house with levels is given by one task, and every configured house is opened by one.
void CheckCoverage(const TaskGroups& groups, const GameConfig::Config& config, const LevelList& levels,
                   Faults& faults) {
    // Keyed by house, kind and item, such as "1/kind/item". The lookups below must build their
    // keys in the same form, or each of them would miss.
    std::map<std::string, int> given;
    for (const auto& group : groups) {
        for (const auto& task : group->AllTasks()) {
            // A food is upgraded step by step.
            if (task->TaskType() != Task::Type_FoodUpgrade) {
                ++given[fmt::format("{}/{}/{}", task->HouseNum, task->TaskType(), task->ItemId)];
            }
        }
    }
    for (const auto& [key, count] : given) {
        if (count > 1) {
            faults.push_back(fmt::format("{} is given by {} tasks", key, count));
        }
    }
    for (const GameConfig::House& house : config.Houses) {
        // The first house is open from the start and needs no task. The key ends in a slash
        // because a task that opens a house is expected to name no item.
        if (house.HouseNum > 0 && !given.contains(fmt::format("{}/{}/", house.HouseNum, Task::Type_HabitatUnlock))) {
            faults.push_back(fmt::format("{}: no task opens the house", house.Name));
        }
        // A house without levels cannot be played yet, so its pets and crates need no tasks. That
        // it is opened has been checked before this.
        if (levels.FirstLevelOf({house.HouseNum, 0}) == levels.Count()) {
            continue;
        }
        for (const GameConfig::Pet& pet : house.Pets) {
            if (!given.contains(fmt::format("{}/{}/{}", house.HouseNum, Task::Type_Pawvale, pet.Id))) {
                faults.push_back(fmt::format("{}: no task rescues {}", house.Name, pet.Id));
            }
        }
        for (const GameConfig::Crate& crate : house.Crates()) {
            if (!given.contains(
                    fmt::format("{}/{}/{}", house.HouseNum, Task::Type_SanctuaryUpgrade, crate.Renovation))) {
                faults.push_back(fmt::format("{}: no task hands out the crate of {}", house.Name, crate.Renovation));
            }
        }
    }
}

void CheckTree(const TaskTree& tree, const GameConfig::Config& config, Faults& faults) {
    const TaskGroup* root = tree.Find(TaskSystem::DefaultTaskGroupId);
    if (!root) {
        faults.push_back("there is no group \"1\", so nothing opens");
        return;
    }
    // Counts how often each group is named by another, which shows a second way into it that the
    // set of reached groups would hide.
    std::map<const TaskGroup*, int> listings;
    for (const auto& group : tree.Groups()) {
        for (const std::string& id : group->GroupsToUnlock()) {
            if (const TaskGroup* next = tree.Find(id)) {
                ++listings[next];
            } else {
                faults.push_back(fmt::format("group {}: it opens \"{}\", which does not exist", group->Id(), id));
            }
        }
    }
    const std::set<const TaskGroup*> reached = tree.Subtree(*root);
    for (const auto& group : tree.Groups()) {
        if (!reached.contains(group.get())) {
            // One listing is right for an ordinary group. The root is open from the beginning, so
            // a single listing already opens it a second time. A group that cannot be reached gets
            // only the first of the two messages.
            faults.push_back(fmt::format("group {}: nothing leads to it from group 1", group->Id()));
        } else if (listings[group.get()] > 1 || (group.get() == root && listings[root] > 0)) {
            faults.push_back(fmt::format("group {}: it is opened more than once", group->Id()));
        }
    }

    const bool opensWithSign = std::ranges::any_of(root->AllTasks(), [](const auto& task) {
        return task->TaskType() == Task::Type_SanctuaryUpgrade && task->ItemId == FirstCrate &&
               task->NumStarsToComplete == FirstCrateCost;
    });
    if (!opensWithSign) {
        faults.push_back("group 1: it must hold the Sign at one star");
    }
    const GameConfig::House* first = config.GetHouse(0);
    if (first && !first->Pets.empty()) {
        const std::string& pet = first->Pets.front().Id;
        // The first pet of the first house must be rescued in a group that the root opens
        // directly; one further down does not count.
        const bool leadsToRescue = std::ranges::any_of(root->GroupsToUnlock(), [&](const std::string& id) {
            const TaskGroup* next = tree.Find(id);
            return next && std::ranges::any_of(next->AllTasks(), [&](const auto& task) {
                       return task->TaskType() == Task::Type_Pawvale && task->ItemId == pet;
                   });
        });
        if (!leadsToRescue) {
            faults.push_back(fmt::format("group 1: it must open the rescue of {} straight away", pet));
        }
    }
}

/// The most stars that can be spent before an unlock's group is complete must be those of its restaurant's first
/// level: a player then has exactly enough to open it when they get there, whatever they bought before.
void CheckUnlockCosts(const TaskTree& tree, const LevelList& levels, Faults& faults) {
    int total = 0;
    for (const auto& group : tree.Groups()) {
        for (const auto& task : group->AllTasks()) {
            total += task->NumStarsToComplete;
        }
    }
    // A win gives one star, so with 60 levels the tasks must cost 60 in all. With fewer, stars
    // would be left over, and with more, some task could not be paid for.
    if (total != levels.Count()) {
        faults.push_back(fmt::format("the tasks cost {} stars, and there are {} levels", total, levels.Count()));
    }
    for (const auto& group : tree.Groups()) {
        for (const auto& task : group->AllTasks()) {
            const std::optional<Theme> opened = OpenedTheme(*task);
            if (!opened) {
                continue;
            }
            // Everything outside the groups behind this one may be bought before it is complete,
            // including its own tasks. Say group 1 costs 1, group 2 costs 3 and holds the unlock,
            // and group 3 behind it costs 5. The sum is 1 + 3 = 4, so the restaurant must begin at
            // index 4, the fifth level, which is reached after four wins.
            std::set<const TaskGroup*> after = tree.Subtree(*group);
            after.erase(group.get());
            int before = 0;
            for (const auto& other : tree.Groups()) {
                if (!after.contains(other.get())) {
                    for (const auto& each : other->AllTasks()) {
                        before += each->NumStarsToComplete;
                    }
                }
            }
            const int firstLevel = levels.FirstLevelOf(*opened);
            if (before != firstLevel) {
                faults.push_back(fmt::format("group {}: the stars through the {} come to {}, and its first level is {}",
                                             group->Id(), Describe(*task), before, firstLevel));
            }
        }
    }
}

/// A player who wins every level and buys what they can, cheapest first, as the task system offers it.
class Playthrough {
public:
    // The first restaurant of the first house is open without a task.
    Playthrough(const TaskTree& tree, const LevelList& levels) : _tree(tree), _levels(levels) { _open.insert({0, 0}); }

    // Wins the levels in order, earns a star for each, and spends what it can before it looks at
    // the next level. It ends early when that level's restaurant is shut, because a player would
    // be stuck there and the tasks left over would only repeat the same fault.
    void Run(Faults& faults) {
        int sinceLastPurchase = 0;
        for (int won = 1; won <= _levels.Count(); ++won) {
            ++_stars;
            const bool bought = BuyWhatIsAffordable(faults);
            sinceLastPurchase = bought ? 0 : sinceLastPurchase + 1;
            // Tested for equality, so a longer stretch without a purchase is reported once and not
            // again at each further level.
            if (sinceLastPurchase == MostLevelsWithoutAPurchase) {
                faults.push_back(
                    fmt::format("level {}: nothing has been bought for {} levels", won, MostLevelsWithoutAPurchase));
            }
            // After `won` wins the next level has the index `won`, since indexes begin at 0. The
            // last win has no level after it.
            if (won < _levels.Count() && !_open.contains(_levels.ThemeAt(won))) {
                faults.push_back(fmt::format("level {}: its restaurant is still shut", won + 1));
                return;
            }
        }
        CheckEnd(faults);
    }

private:
    // Finds the groups a player can buy from now, starting at the root and going on only through
    // complete groups. It is worked out anew from _bought each time, so no list of open groups has
    // to be kept up to date.
    std::vector<const TaskGroup*> OpenGroups() const {
        std::vector<const TaskGroup*> open;
        std::vector<const TaskGroup*> pending;
        if (const TaskGroup* root = _tree.Find(TaskSystem::DefaultTaskGroupId)) {
            pending.push_back(root);
        }
        while (!pending.empty()) {
            const TaskGroup* group = pending.back();
            pending.pop_back();
            // A group without tasks counts as complete and leads straight on to those that it
            // opens.
            const bool complete = std::ranges::all_of(
                group->AllTasks(), [this](const auto& task) { return _bought.contains(task.get()); });
            if (!complete) {
                open.push_back(group);
                continue;
            }
            for (const std::string& id : group->GroupsToUnlock()) {
                if (const TaskGroup* next = _tree.Find(id)) {
                    pending.push_back(next);
                }
            }
        }
        return open;
    }

    std::vector<const Task*> OpenTasks() const {
        std::vector<const Task*> tasks;
        for (const TaskGroup* group : OpenGroups()) {
            for (const auto& task : group->AllTasks()) {
                if (!_bought.contains(task.get())) {
                    tasks.push_back(task.get());
                }
            }
        }
        // The cheapest task comes first, which is all that the buying loop looks at. A stable sort
        // keeps tasks of equal cost in the order of their groups, so the same table gives the same
        // game.
        std::ranges::stable_sort(tasks, {}, &Task::NumStarsToComplete);
        return tasks;
    }

    bool BuyWhatIsAffordable(Faults& faults) {
        bool bought = false;
        // The open tasks are gathered again after each purchase, because it may complete a group
        // and bring cheaper tasks into reach. With 3 stars and costs of 1, 2 and 2, the first two
        // are bought and the loop ends with 0 stars. As the front is the cheapest, nothing else is
        // affordable once it is too dear.
        for (std::vector<const Task*> open = OpenTasks(); !open.empty() && open.front()->NumStarsToComplete <= _stars;
             open = OpenTasks()) {
            // Looked at before the purchase, since buying a rescue would take it off the list and
            // could hide that two were open together.
            CheckOneRescue(open, faults);
            const Task& task = *open.front();
            _stars -= task.NumStarsToComplete;
            _bought.insert(&task);
            _last = &task;
            // Opening the restaurant here is what lets Run go on to its levels.
            if (const std::optional<Theme> theme = OpenedTheme(task)) {
                _open.insert(*theme);
            }
            bought = true;
        }
        return bought;
    }

    void CheckOneRescue(const std::vector<const Task*>& open, Faults& faults) const {
        const auto rescues =
            std::ranges::count_if(open, [](const Task* task) { return task->TaskType() == Task::Type_Pawvale; });
        if (rescues > 1) {
            faults.push_back(
                fmt::format("after {} stars: {} rescues are open at once", _levels.Count() - _stars, rescues));
        }
    }

    // Reached only when all levels could be played. Since all stars have been earned by then, a
    // task not bought so far never will be.
    void CheckEnd(Faults& faults) const {
        for (const auto& group : _tree.Groups()) {
            for (const auto& task : group->AllTasks()) {
                if (!_bought.contains(task.get())) {
                    faults.push_back(fmt::format("group {}: the {} is never bought", group->Id(), Describe(*task)));
                }
            }
        }
        // The final purchase must open a house whose first restaurant has no levels, so that the
        // game ends at the door of what comes next. If nothing was bought at all, there is no last
        // task to judge.
        if (_last && !(_last->TaskType() == Task::Type_HabitatUnlock &&
                       _levels.FirstLevelOf({_last->HouseNum, 0}) == _levels.Count())) {
            faults.push_back(fmt::format("the last task, the {}, must open a house without levels", Describe(*_last)));
        }
    }

    const TaskTree& _tree;
    const LevelList& _levels;
    // Stars in hand: earned by wins and not yet spent.
    int _stars = 0;
    // Tasks are told apart by address, so two rows with the same content remain two purchases.
    std::set<const Task*> _bought;
    std::set<Theme> _open;
    const Task* _last = nullptr;
};

// Each of the five kinds must occur at least once in the table, in whatever group.
void CheckKinds(const TaskGroups& groups, Faults& faults) {
    std::set<std::string_view> kinds;
    for (const auto& group : groups) {
        for (const auto& task : group->AllTasks()) {
            kinds.insert(task->TaskType());
        }
    }
    for (const std::string_view kind : {Task::Type_Pawvale, Task::Type_FoodUpgrade, Task::Type_SanctuaryUpgrade,
                                        Task::Type_ThemeUnlock, Task::Type_HabitatUnlock}) {
        if (!kinds.contains(kind)) {
            faults.push_back(fmt::format("no task is a {}", kind));
        }
    }
}

} // namespace

// The checks do not depend on each other's success, so one mistake in the table may appear in
// several of them, first in the message that names the row. The playthrough comes last because its
// faults are often the result of those found above it. An empty list means that no rule was
// broken.
std::vector<std::string> FindTaskTableFaults(const TaskGroups& groups, const GameConfig::Config& config) {
    Faults faults;
    const TaskTree tree(groups);
    const LevelList levels(config);
    for (const auto& group : groups) {
        for (const auto& task : group->AllTasks()) {
            CheckRecord(*task, config, faults);
        }
    }
    CheckKinds(groups, faults);
    CheckCoverage(groups, config, levels, faults);
    CheckTree(tree, config, faults);
    CheckUnlockCosts(tree, levels, faults);
    Playthrough(tree, levels).Run(faults);
    return faults;
}
