/*
 * Checks the tutorials of a configuration and returns one line of text for each fault found.
 * FindTutorialFaults walks the tutorials in order and hands their triggers, events, actions and
 * suppressors to one Vocabulary, which matches fixed words and prefixes and looks the remaining
 * names up in the configuration or the task table. Throughout these checks an empty string means
 * that nothing is wrong, and callers test for that before they report. FindHighlightFaults covers
 * what depends on a place: StageOf works out from the trigger where a tutorial runs, and the
 * caller's two functions say whether that is here and which objects exist. Both count tutorials
 * from 1, so a tutorial without an id gets the same name from either.
 */
#include "content/config/TutorialFaults.h"

#include "engine/core/Strings.h"
#include "game/data/config/Config.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

using namespace GameConfig;

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// The rest of `text` after `prefix`, when it begins with it.
std::optional<std::string_view> After(std::string_view text, std::string_view prefix) {
    // When the text equals the prefix the result is an empty view, not nullopt, so a bare
    // "gameplay_" still counts as a match and its empty rest is judged by the check that follows.
    // The view points into `text` and must not outlive it.
    if (text.starts_with(prefix)) {
        return text.substr(prefix.size());
    }
    return std::nullopt;
}

// The fallback of -1 lets one comparison reject both text that does not parse and negative
// numbers. Code that has passed this check may dereference TryParseInt of the same text.
bool IsNumber(std::string_view text) {
    return Strings::TryParseInt(text).value_or(-1) >= 0;
}

/// Reads a trigger, step event or action against the configuration, and says what in it names nothing.
class Vocabulary {
public:
    Vocabulary(const Config& config, const TutorialWorld& world) : _config(config), _world(world) {}

    /// Empty when the trigger is one that the game raises and all it names exists.
    std::string TriggerFault(std::string_view trigger) const {
        // Whole words come before the prefixes because some of them begin like one:
        // "gameplay_burnt_item" would otherwise be read as a sublevel and "planner_lostlife" as a
        // house with two numbers.
        if (IsOneOf(trigger, {"gameplay_burnt_item", "letterPopUpClosed", "letterPopUpClosed_noWorldMap",
                              "planner_lostlife", "daily_reward_trigger", "animal_died", "petRescueMenuClosed",
                              "petRescueMenuClosedABTest", "first_upgrade"})) {
            return {};
        }
        // The target and limit prefixes have to be tried before the plain "gameplay_" below, which
        // also matches them and would look for a house called "target" or "limit".
        if (const auto target = After(trigger, "gameplay_target_")) {
            return Known(IsOneOf(*target, {"money", "dishes", "likes"}), "target", *target);
        }
        if (const auto limit = After(trigger, "gameplay_limit_")) {
            return Known(IsOneOf(*limit, {"not_away_visitors", "not_overcook", "dont_use_trash"}), "limit", *limit);
        }
        if (const auto level = After(trigger, "gameplay_")) {
            return SublevelFault(*level);
        }
        if (const auto level = After(trigger, "sanctuary_open_level_")) {
            return IsNumber(*level) ? "" : fmt::format("\"{}\" is no level index", *level);
        }
        if (const auto pet = After(trigger, "levelselect_pet_tapped_narration_complete_")) {
            return Known(HasPet(*pet), "pet", *pet);
        }
        if (const auto id = After(trigger, "tutorial_complete_")) {
            return Known(FindBy(_config.Tutorials, &Tutorial::Id, *id), "tutorial", *id);
        }
        for (const std::string_view prefix : {"planner_", "levelSelectMenuOpened_"}) {
            if (const auto place = After(trigger, prefix)) {
                return HouseAndNumbersFault(*place, 2);
            }
        }
        // A crate trigger has no prefix of its own, so whatever is left is tried as one. This is
        // also where an unknown trigger ends up, and CrateFault words its message with the kind
        // given here.
        return CrateFault(trigger, "trigger");
    }

    std::string EventFault(std::string_view event) const {
        if (IsOneOf(event,
                    {"narrationComplete", "sanctuaryIntroNarrationComplete", "usedTrash", "characterTutoiralComplete",
                     "playButton", "waitForAnimPetInteraction", "tasks_window_open", "coreloop_closed",
                     "daily_rewards_open", "animals_fed", "graveyard_open", "animal_revived"})) {
            return {};
        }
        // The names looked up from here on are searched for in every house, not just in the one
        // where the tutorial runs.
        if (const auto item = After(event, "gameplay_tap_")) {
            return Known(HasKitchenItem(*item), "kit or machine", *item);
        }
        if (const auto place = After(event, "openedLevelStartMenu_")) {
            return HouseAndNumbersFault(*place, 2);
        }
        if (const auto place = After(event, "upgrade_open_")) {
            return HouseAndNumbersFault(*place, 1);
        }
        for (const std::string_view prefix : {"upgrade_select_", "upgrade_purchase_"}) {
            if (const auto item = After(event, prefix)) {
                return Known(HasUpgrade(*item), "upgrade", *item);
            }
        }
        for (const std::string_view prefix : {"levelselect_pet_tapped_", "openedPetInteractionMenu_", "pet_"}) {
            if (const auto pet = After(event, prefix)) {
                return Known(HasPet(*pet), "pet", *pet);
            }
        }
        if (const auto crate = After(event, "openedCrate_")) {
            return CrateFault(*crate, "step event");
        }
        if (const auto task = After(event, "task_complete_")) {
            return TaskFault(*task);
        }
        return fmt::format("the tutorials have no step event \"{}\"", event);
    }

    // An action is its name and its arguments joined by underscores, so no argument can hold an
    // underscore itself. CheckStep reports an empty action on its own and does not pass it here.
    std::string ActionFault(std::string_view action) const {
        const std::vector<std::string> parts = Strings::Split(action, '_');
        const std::string& word = parts.front();
        // `count` includes the name, while the message counts only what follows it.
        // "setMaxCustomers_3_4" splits into 3 parts against an expected 2, and is reported as
        // taking 1 part after its name, not 2.
        const auto expect = [&](std::size_t count) {
            return parts.size() == count ? std::string()
                                         : fmt::format("the action \"{}\" takes {} part(s) after its name, not {}",
                                                       word, count - 1, parts.size() - 1);
        };
        if (IsOneOf(word, {"pauseGameplay", "unpauseGameplay", "enableBurning", "disableBurning", "enableWaitTimes",
                           "disableWaitTimes", "closeTrappedPetPopup", "showSanctuaryIntro", "showCoreLoop",
                           "worldmapZoomReset", "openLevelSelectMenuAndSuppressLetterPopup", "openLevelStartMenu"})) {
            return expect(1);
        }
        if (word == "setMaxCustomers") {
            const std::string fault = expect(2);
            // The count fault is tested first, so parts[1] is read only when there are exactly two
            // parts.
            return !fault.empty() || IsNumber(parts[1]) ? fault : fmt::format("\"{}\" is no number", parts[1]);
        }
        if (word == "worldmapZoomPet") {
            const std::string fault = expect(2);
            return !fault.empty() ? fault : Known(HasPet(parts[1]), "pet", parts[1]);
        }
        // This action takes a list of any length, so there is no count to check, and the first
        // unknown order ends the search.
        if (word == "setNextCustomerOrder") {
            for (std::size_t index = 1; index < parts.size(); ++index) {
                if (!HasOrder(parts[index])) {
                    return fmt::format("there is no food or alias \"{}\"", parts[index]);
                }
            }
            return {};
        }
        return fmt::format("the tutorials have no action \"{}\"", word);
    }

    std::string SuppressorFault(std::string_view suppressor) const {
        // A suppressor is optional, unlike a trigger, so an empty one is no fault.
        if (suppressor.empty()) {
            return {};
        }
        if (const auto place = After(suppressor, "upgrade_anypurchase_")) {
            return HouseAndNumbersFault(*place, 1);
        }
        // What is left must be a tutorial id without an underscore. An id that has one cannot
        // serve as a suppressor, even if a tutorial carries it.
        if (suppressor.find('_') != std::string_view::npos) {
            return fmt::format("the suppressor \"{}\" is neither a tutorial nor an upgrade_anypurchase", suppressor);
        }
        return Known(FindBy(_config.Tutorials, &Tutorial::Id, suppressor), "tutorial", suppressor);
    }

private:
    static std::string Known(bool isKnown, std::string_view kind, std::string_view name) {
        return isKnown ? "" : fmt::format("there is no {} \"{}\"", kind, name);
    }

    /// "HOUSE_N_N...", with `count` numbers of at least 0 after the house.
    std::string HouseAndNumbersFault(std::string_view text, std::size_t count) const {
        const std::vector<std::string> parts = Strings::Split(text, '_');
        // The size is compared first, so begin() + 1 is reached only when there is a part for the
        // house. `count` must be at least 1, because parts[1] is read below as the restaurant.
        if (parts.size() != count + 1 || !std::all_of(parts.begin() + 1, parts.end(), IsNumber)) {
            return fmt::format("\"{}\" is no house followed by {} number(s)", text, count);
        }
        const House* house = _config.GetHouse(parts[0]);
        if (!house) {
            return Known(false, "house", parts[0]);
        }
        // Only the first number is looked up, as the index of a restaurant in the house. Later
        // ones need only be numbers here; SublevelFault resolves them further for levels.
        return Known(house->GetRestaurant(*Strings::TryParseInt(parts[1])), "restaurant", text);
    }

    /// "HOUSE_RESTAURANT_LEVEL_SUBLEVEL", all counted from 0 within their parent.
    std::string SublevelFault(std::string_view text) const {
        // This has to come first: once it passes, there are four parts, the house and the
        // restaurant exist and the numbers parse, so the unchecked dereferences below hold. The
        // level and sublevel are still open, hence the null test on `level`.
        if (std::string fault = HouseAndNumbersFault(text, 3); !fault.empty()) {
            return fault;
        }
        const std::vector<std::string> parts = Strings::Split(text, '_');
        const Restaurant* restaurant = _config.GetHouse(parts[0])->GetRestaurant(*Strings::TryParseInt(parts[1]));
        const Level* level = restaurant->GetLevel(*Strings::TryParseInt(parts[2]));
        return Known(level && level->GetSublevel(*Strings::TryParseInt(parts[3])), "sublevel", text);
    }

    /// "HOUSE_RENOVATION" of a crate in that house.
    std::string CrateFault(std::string_view text, std::string_view kind) const {
        // The split is at the first underscore, so a renovation may contain underscores but a
        // house id may not. "A_old_barn" gives house "A" and renovation "old_barn".
        const std::size_t split = text.find('_');
        const House* house = split == std::string_view::npos ? nullptr : _config.GetHouse(text.substr(0, split));
        if (!house) {
            return fmt::format("the tutorials have no {} \"{}\"", kind, text);
        }
        const std::string_view renovation = text.substr(split + 1);
        const auto holds = [&](const std::vector<Crate>& crates) {
            return FindBy(crates, &Crate::Renovation, renovation) != nullptr;
        };
        // A crate counts as known if the house holds it itself or if at least one of its location
        // variants does, since a tutorial may name a crate that only some variants have.
        const bool known = holds(house->OwnCrates) ||
                           std::ranges::any_of(house->CrateLocVariants, [&](const auto& v) { return holds(v.Crates); });
        return Known(known, "crate", text);
    }

    /// "TYPE_ITEM" of a task in the table.
    std::string TaskFault(std::string_view text) const {
        // The split is at the last underscore, the reverse of CrateFault, so that a task type may
        // contain underscores while the item may not. Without any underscore substr takes the
        // whole text, and the npos test below rejects it.
        const std::size_t split = text.rfind('_');
        const std::string_view type = text.substr(0, split);
        if (split == std::string_view::npos ||
            !IsOneOf(type, {Task::Type_Pawvale, Task::Type_FoodUpgrade, Task::Type_SanctuaryUpgrade,
                            Task::Type_ThemeUnlock, Task::Type_HabitatUnlock})) {
            return fmt::format("\"{}\" is no task type followed by its item", text);
        }
        // Without a task table only the form and the type can be judged, so the item is let
        // through.
        if (!_world.tasks) {
            return {};
        }
        const std::string_view item = text.substr(split + 1);
        // Type and item must match on the same task; an item that exists under another type is
        // still a fault.
        const bool known = std::ranges::any_of(*_world.tasks, [&](const std::unique_ptr<TaskGroup>& group) {
            return std::ranges::any_of(group->AllTasks(), [&](const std::unique_ptr<Task>& task) {
                return task->TaskType() == type && task->ItemId == item;
            });
        });
        return Known(known, "task", text);
    }

    template <class Test>
    bool AnyRestaurant(Test test) const {
        return std::ranges::any_of(_config.Houses,
                                   [&](const House& house) { return std::ranges::any_of(house.Restaurants, test); });
    }

    bool HasPet(std::string_view id) const {
        return std::ranges::any_of(_config.Houses, [&](const House& house) { return house.GetPet(id); });
    }

    // Kits, machines and foods all count as something to tap, so an id from any of the three will
    // do.
    bool HasKitchenItem(std::string_view id) const {
        return AnyRestaurant([&](const Restaurant& restaurant) {
            return restaurant.GetKit(id) || restaurant.GetMachine(id) || restaurant.GetFood(id);
        });
    }

    bool HasUpgrade(std::string_view id) const {
        return AnyRestaurant([&](const Restaurant& restaurant) { return restaurant.GetUpgrade(id) != nullptr; });
    }

    // An order may name a food directly or through an alias of the restaurant.
    bool HasOrder(std::string_view name) const {
        return AnyRestaurant(
            [&](const Restaurant& restaurant) { return restaurant.GetFood(name) || restaurant.GetAlias(name); });
    }

    // Both are references, so the configuration and the world must outlive the Vocabulary.
    // FindTutorialFaults keeps it as a local beside its own parameters.
    const Config& _config;
    const TutorialWorld& _world;
};

// Follows "tutorial_complete_" triggers back to the tutorial that starts the chain, since a
// tutorial begun by another's end runs where that one ran. `followed` holds the ids already
// visited: if A waits for B and B for A, the second visit to B fails to insert and the default
// stage is returned instead of recursing forever.
TutorialStage StageOf(const Config& config, std::string_view trigger, std::set<std::string>& followed) {
    if (const auto level = After(trigger, "gameplay_")) {
        // A level of its own runs in its house's kitchen, whose scene is named as the restaurant state names it.
        const std::vector<std::string> parts = Strings::Split(*level, '_');
        // Four parts alone do not make a level: "gameplay_limit_dont_use_trash" also leaves four,
        // but "limit" has to be a house as well. Triggers that name no level still give the
        // kitchen, with an empty scene name.
        const House* house = parts.size() == 4 ? config.GetHouse(parts[0]) : nullptr;
        const std::optional<int> restaurant = house ? Strings::TryParseInt(parts[1]) : std::nullopt;
        // The configuration counts from 0 and the scene names from 1, so HouseNum 0 with
        // restaurant 1 becomes "House1Restaurant2".
        return {TutorialStage::Kitchen,
                restaurant ? fmt::format("House{}Restaurant{}", house->HouseNum + 1, *restaurant + 1) : ""};
    }
    if (const auto id = After(trigger, "tutorial_complete_")) {
        const Tutorial* before = FindBy(config.Tutorials, &Tutorial::Id, *id);
        if (before && followed.insert(before->Id).second) {
            return StageOf(config, before->Trigger, followed);
        }
        return {};
    }
    if (trigger.starts_with("planner_") || trigger.starts_with("levelSelectMenuOpened_") ||
        trigger.starts_with("letterPopUpClosed")) {
        return {};
    }
    return {TutorialStage::Sanctuary, ""};
}

// Reports every fault of the step instead of stopping at the first. A dialog is optional and
// checked only when named, whereas each narration must have a speech that the world knows.
void CheckStep(const TutorialStep& step, const Vocabulary& words, const TutorialWorld& world,
               const std::function<void(std::string)>& report) {
    const auto note = [&](std::string fault) {
        if (!fault.empty()) {
            report(std::move(fault));
        }
    };
    note(step.Event.empty() ? "it has no event, so it never ends" : words.EventFault(step.Event));
    for (const auto* actions : {&step.StartActions, &step.EndActions}) {
        for (const TutorialAction& action : *actions) {
            note(action.Type.empty() ? "an action has no type" : words.ActionFault(action.Type));
        }
    }
    if (!step.NarrationDialog.empty() && !world.hasDialog(step.NarrationDialog)) {
        note(fmt::format("there is no tutorial dialog \"{}\"", step.NarrationDialog));
    }
    for (const TutorialStepNarration& narration : step.Narrations) {
        if (!world.hasSpeech(narration.Speech)) {
            note(fmt::format("the table Tutorial has no text \"{}\"", narration.Speech));
        }
    }
}

std::string NameOf(const Tutorial& tutorial, int position) {
    return tutorial.Id.empty() ? fmt::format("tutorial {}", position) : "tutorial " + tutorial.Id;
}

} // namespace

// Starts each lookup with an empty set, so tutorials followed for one trigger do not cut short the
// chain of another.
TutorialStage StageOf(const Config& config, std::string_view trigger) {
    std::set<std::string> followed;
    return StageOf(config, trigger, followed);
}

std::vector<std::string> FindTutorialFaults(const Config& config, const TutorialWorld& world) {
    std::vector<std::string> faults;
    const Vocabulary words(config, world);
    for (int position = 1; const Tutorial& tutorial : config.Tutorials) {
        const std::string name = NameOf(tutorial, position);
        const auto report = [&](std::string_view where, std::string fault) {
            faults.push_back(fmt::format("{}{}: {}", name, where, fault));
        };
        if (tutorial.Id.empty()) {
            // The search is by id and the result is compared by address, so a tutorial that is not
            // the one found repeats an id. This relies on the loop variable being a reference into
            // config.Tutorials; with a copy, the addresses would never match.
            report("", "it has no id");
        } else if (FindBy(config.Tutorials, &Tutorial::Id, tutorial.Id) != &tutorial) {
            report("", "there is an earlier tutorial of this id");
        }
        if (tutorial.Steps.empty()) {
            report("", "it has no <tutorialStep>");
        }
        if (tutorial.Trigger.empty()) {
            report("", "it has no trigger");
        } else if (std::string fault = words.TriggerFault(tutorial.Trigger); !fault.empty()) {
            report("", fault);
        }
        // A prerequisite may be left out, but one that is given must be the id of a tutorial,
        // which may come earlier or later in the list.
        if (!tutorial.PreReq.empty() && !FindBy(config.Tutorials, &Tutorial::Id, tutorial.PreReq)) {
            report("", fmt::format("its prerequisite \"{}\" is no tutorial", tutorial.PreReq));
        }
        if (std::string fault = words.SuppressorFault(tutorial.Suppressor); !fault.empty()) {
            report("", fault);
        }
        for (int number = 1; const TutorialStep& step : tutorial.Steps) {
            // The lambda captures `number` by reference. CheckStep calls it before returning, and
            // so before the increment, which keeps the step number in the message right.
            CheckStep(step, words, world,
                      [&](std::string fault) { report(fmt::format(", step {}", number), std::move(fault)); });
            ++number;
        }
        ++position;
    }
    return faults;
}

// Meant to be run for one place at a time: tutorials that `runsHere` turns down are skipped
// without a fault, because `hasObject` can answer only for the place at hand. A highlight and a
// camera are both optional and looked up the same way.
std::vector<std::string> FindHighlightFaults(const Config& config,
                                             const std::function<bool(const TutorialStage&)>& runsHere,
                                             const std::function<bool(std::string_view)>& hasObject) {
    std::vector<std::string> faults;
    for (int position = 1; const Tutorial& tutorial : config.Tutorials) {
        if (runsHere(StageOf(config, tutorial.Trigger))) {
            for (int number = 1; const TutorialStep& step : tutorial.Steps) {
                // The step number goes up here, for every step, so steps without a fault are
                // counted too.
                const std::string where = fmt::format("{}, step {}", NameOf(tutorial, position), number++);
                if (!step.Highlight.empty() && !hasObject(step.Highlight)) {
                    faults.push_back(
                        fmt::format("{}: nothing that it can see is called \"{}\"", where, step.Highlight));
                }
                if (!step.Camera.empty() && !hasObject(step.Camera)) {
                    faults.push_back(fmt::format("{}: there is no camera \"{}\" where it runs", where, step.Camera));
                }
            }
        }
        // Raised outside the condition, so that skipped tutorials still count and the positions
        // agree with those in FindTutorialFaults.
        ++position;
    }
    return faults;
}
