/*
 * Walks the whole configuration from the settings down through houses, restaurants, levels and
 * sublevels, and notes each broken rule as a line of text. The functions pass a Place along, which
 * pairs the shared list of faults with a name that grows on the way down, so that each message
 * tells where it belongs. Names are looked up in the restaurant or house that holds them, not
 * across the whole configuration. Nothing stops at a fault, so one run gives them all.
 */
#include "content/config/ConfigFaults.h"

#include "game/data/config/Config.h"

#include <fmt/core.h>

#include <set>

namespace {

using namespace GameConfig;

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// A place in the configuration, at which faults are noted.
class Place {
public:
    Place(std::vector<std::string>& faults, std::string name) : _faults(faults), _name(std::move(name)) {}

    // The new place writes to the same list and differs only in its longer name, such as "Home,
    // Grill, level 3".
    Place In(std::string_view part) const { return {_faults, fmt::format("{}, {}", _name, part)}; }

    // Notes a fault and returns, so the checks that follow still run. A failed requirement does
    // not protect later lines: whatever they dereference needs a test of its own.
    template <class... Args>
    void Require(bool condition, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!condition) {
            _faults.push_back(_name + ": " + fmt::format(problem, std::forward<Args>(args)...));
        }
    }

    void RequireKnown(bool isKnown, std::string_view kind, std::string_view name) const {
        Require(isKnown, "there is no {} \"{}\"", kind, name);
    }

    // A record passes only if looking up its name leads back to that very record, compared by
    // address. With two foods named "Bun", the lookup finds one and the other is reported. The
    // list must therefore be the real one and not a copy.
    template <class Record>
    void RequireUnique(const std::vector<Record>& list, std::string Record::* name, std::string_view kind) const {
        for (const Record& record : list) {
            Require(FindBy(list, name, record.*name) == &record, "there is a second {} \"{}\"", kind, record.*name);
        }
    }

private:
    // Borrowed, so the list must outlive each Place made for it.
    std::vector<std::string>& _faults;
    std::string _name;
};

// Searches depth first through the foods that `food` refers to, until it meets `sought`. `seen`
// ends loops that do not pass through `sought`: if A needs B, and B and C need each other, the
// search from A visits B and C, finds B already seen and gives false. A is then not reported, but
// B and C are when their turn comes. Names that lead nowhere are passed over, as CheckFood reports
// them.
bool IsMadeFrom(const Restaurant& restaurant, const Food& food, const Food& sought, std::set<const Food*>& seen) {
    return std::ranges::any_of(food.FoodRefs, [&](const Food::FoodReference& reference) {
        const Food* part = restaurant.GetFood(reference.Name);
        return part && (part == &sought || (seen.insert(part).second && IsMadeFrom(restaurant, *part, sought, seen)));
    });
}

void CheckFood(const Restaurant& restaurant, const Food& food, const Place& place) {
    // A kit is optional, so an empty name passes; a name that is given must exist in the same
    // restaurant.
    place.RequireKnown(food.Kit.empty() || restaurant.GetKit(food.Kit), "kit", food.Kit);
    for (const Food::FoodReference& reference : food.FoodRefs) {
        place.RequireKnown(restaurant.GetFood(reference.Name), "food", reference.Name);
    }
    // Needs to be fresh for each food, since foods seen in the search for another one would be
    // skipped here.
    std::set<const Food*> seen;
    place.Require(!IsMadeFrom(restaurant, food, food, seen), "it is made from itself");
}

// Layers nest to any depth. The inner ones keep the same place, so a fault names the dish but not
// the layer.
void CheckLayer(const Restaurant& restaurant, const Dish::DishLayer& layer, const Place& place) {
    place.RequireKnown(restaurant.GetFood(layer.Food), "food", layer.Food);
    for (const auto& condition : layer.IgnoreConditions) {
        place.RequireKnown(restaurant.GetFood(condition.Food), "food", condition.Food);
    }
    for (const Dish::DishLayer& inner : layer.Layers) {
        CheckLayer(restaurant, inner, place);
    }
}

void CheckKitchen(const Restaurant& restaurant, const Place& place) {
    place.RequireUnique(restaurant.Kits, &Kit::Name, "kit");
    place.RequireUnique(restaurant.Upgrades, &Upgrade::Name, "upgrade");
    place.RequireUnique(restaurant.Machines, &Machine::Name, "machine");
    place.RequireUnique(restaurant.Foods, &Food::Name, "food");
    place.RequireUnique(restaurant.Dishes, &Dish::Name, "dish");
    place.RequireUnique(restaurant.Aliases, &Alias::Name, "alias");
    for (const Machine& machine : restaurant.Machines) {
        const Place inMachine = place.In("machine " + machine.Name);
        inMachine.RequireKnown(machine.Kit.empty() || restaurant.GetKit(machine.Kit), "kit", machine.Kit);
        inMachine.Require(!machine.Levels.empty(), "it needs a <level>");
    }
    for (const Food& food : restaurant.Foods) {
        CheckFood(restaurant, food, place.In("food " + food.Name));
    }
    for (const Dish& dish : restaurant.Dishes) {
        CheckLayer(restaurant, dish.Layer, place.In("dish " + dish.Name));
    }
    // An alias stands for a set of foods, so it is of use only if some dish can be found for it.
    for (const Alias& alias : restaurant.Aliases) {
        place.Require(restaurant.GetDishForAlias(alias), "no dish holds the foods of the alias \"{}\"", alias.Name);
    }
}

void CheckSublevel(const Restaurant& restaurant, const Sublevel& sublevel, const Place& place) {
    // A target is required, so an empty type is a fault, whereas the list of limits holds an empty
    // word for a sublevel without one.
    place.RequireKnown(IsOneOf(sublevel.Target.Type, {"money", "dishes", "likes"}), "target", sublevel.Target.Type);
    place.Require(sublevel.Target.Count > 0, "the target needs a count above 0");
    place.RequireKnown(IsOneOf(sublevel.Limit.Type, {"", "not_away_visitors", "not_overcook", "dont_use_trash"}),
                       "limit", sublevel.Limit.Type);
    for (const Sublevel::Order& order : sublevel.Orders) {
        for (const auto& [name] : order.Foods) {
            // An order may name either an alias or a single food; it is enough that one of the
            // lookups succeeds.
            place.RequireKnown(restaurant.GetAlias(name) || restaurant.GetFood(name), "alias or food", name);
        }
    }
}

// At least one crate must have its AppliedOption at -1, so an empty list is a fault as well. This
// holds for the house's own crates and for each variant separately.
void CheckCrates(const House& house, const std::vector<Crate>& crates, const Place& place) {
    place.Require(FindBy(crates, &Crate::AppliedOption, -1), "without a crate left to open it counts as finished");
    for (const Crate& crate : crates) {
        place.RequireKnown(house.GetRenovation(crate.Renovation), "renovation", crate.Renovation);
    }
}

void CheckPet(const House& house, const Pet& pet, const Place& place) {
    place.RequireKnown(pet.StoryClue.empty() || house.GetClue(pet.StoryClue), "clue", pet.StoryClue);
    for (const PetInteraction& interaction : pet.Interactions) {
        place.RequireKnown(IsOneOf(interaction.Type, {"basic", "training"}), "interaction", interaction.Type);
    }
}

void CheckHouse(const House& house, const Place& place) {
    place.RequireUnique(house.Pets, &Pet::Id, "pet");
    for (const Pet& pet : house.Pets) {
        CheckPet(house, pet, place.In("pet " + pet.Id));
    }
    CheckCrates(house, house.OwnCrates, place);
    for (const CrateLocVariant& variant : house.CrateLocVariants) {
        CheckCrates(house, variant.Crates, place.In("crate variant " + variant.Id));
    }
    // Levels are counted through the whole house and not anew for each restaurant: if the first
    // has 10 levels, the second begins with level 11 in the messages.
    int levelNumber = 0;
    for (const Restaurant& restaurant : house.Restaurants) {
        CheckKitchen(restaurant, place.In(restaurant.Theme));
        for (const Level& level : restaurant.Levels) {
            const Place inLevel = place.In(fmt::format("{}, level {}", restaurant.Theme, ++levelNumber));
            inLevel.Require(!level.Sublevels.empty(), "it needs a <sublevel>");
            for (const Sublevel& sublevel : level.Sublevels) {
                CheckSublevel(restaurant, sublevel, inLevel);
            }
        }
    }
}

void CheckSettings(const Config& config, const Place& place) {
    // Zero or less is reported as a missing element, so a written time of 0 is not accepted
    // either.
    place.Require(config.General.Wait.Time > 0 && config.General.Spawn.Time > 0, "<general> needs <wait> and <spawn>");
    place.Require(config.AnimalDeath.MinutesBetweenAnimalDeaths > 0, "minutesBetweenAnimalDeaths must be above 0");
    place.Require(!config.IceCreamTruck.Upgrades.empty(), "<iceCreamTruck> needs an <iceCreamLevel>");
    place.Require(!config.DailyRewards.PrizePool.empty(), "<dailyrewards> needs a <prizePool>");
    for (const AdPlacement& placement : config.AdPlacements) {
        place.RequireKnown(placement.RewardPoolId.empty() || config.GetRewardPool(placement.RewardPoolId),
                           "reward pool", placement.RewardPoolId);
    }
    for (const Character& character : config.Characters) {
        place.Require(!character.Actions.empty(), "the character \"{}\" needs an action", character.Name);
    }
}

} // namespace

std::vector<std::string> FindConfigFaults(const Config& config) {
    std::vector<std::string> faults;
    const Place general(faults, "general settings");
    CheckSettings(config, general);
    general.RequireUnique(config.Houses, &House::Name, "house");
    // Houses must be listed in the order of their numbers, from 0 and without gaps: the third
    // house in the list needs houseNum 2.
    for (int position = 0; const House& house : config.Houses) {
        const Place place(faults, house.Name);
        place.Require(house.HouseNum == position, "its houseNum must be {}", position);
        CheckHouse(house, place);
        ++position;
    }
    // Seasonal houses get the same checks inside, but neither their numbers nor the uniqueness of
    // their names is looked at.
    for (const House& house : config.SeasonalEvents) {
        CheckHouse(house, Place(faults, house.Name));
    }
    return faults;
}
