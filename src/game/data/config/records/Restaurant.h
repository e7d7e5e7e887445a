#pragma once

#include "game/data/config/records/Kitchen.h"
#include "game/data/config/records/Level.h"
#include "game/data/config/records/Story.h"

namespace GameConfig {

/// What finishing a restaurant pays.
struct Reward {
    int Gold = 0;
    int Premium = 0;
    /// Of infinite lives.
    int ImmortalMinutes = 0;
};

/// One kitchen of a house, with all that is cooked in it and its levels in play order.
struct Restaurant {
    const Kit* GetKit(std::string_view name) const { return FindBy(Kits, &Kit::Name, name); }
    const Upgrade* GetUpgrade(std::string_view name) const { return FindBy(Upgrades, &Upgrade::Name, name); }
    const Machine* GetMachine(std::string_view name) const { return FindBy(Machines, &Machine::Name, name); }
    const Food* GetFood(std::string_view name) const { return FindBy(Foods, &Food::Name, name); }
    const Dish* GetDish(std::string_view name) const { return FindBy(Dishes, &Dish::Name, name); }
    const Alias* GetAlias(std::string_view name) const { return FindBy(Aliases, &Alias::Name, name); }
    const Level* GetLevel(int index) const { return FindAt(Levels, index); }
    int GetNumLevels() const { return CountOf(Levels); }

    /// The first food with levels that is met by following first references from this one, or null.
    const Food* GetBaseFoodForFood(std::string_view foodId) const;
    /// Appends every food with levels that this one is or is made from, parents first, as often as it is reached.
    void GetBaseFoods(std::string_view foodId, std::vector<const Food*>& baseFoods) const;
    /// The first dish whose layers hold all foods of the alias, or null.
    const Dish* GetDishForAlias(const Alias& alias) const;

    std::string Theme;
    std::vector<Narration> IntroNarration;
    int HatExchange = 0;
    /// An index into the map's colours.
    int Color = 0;
    /// The share of orders that are fun dishes.
    float FunDishes = 0;
    /// In coins.
    int LikeValue = 0;
    int DishValue = 0;
    int ComboMultiplier = 0;
    /// In percent.
    float DoubleRewardOfferOdds = 100;
    float RetryOfferOdds = 100;
    GameConfig::Reward Reward;
    std::vector<Kit> Kits;
    std::vector<Upgrade> Upgrades;
    std::vector<Machine> Machines;
    std::vector<Food> Foods;
    std::vector<Mask> Masks;
    std::vector<Dish> Dishes;
    std::vector<Alias> Aliases;
    std::vector<Customer> Customers;
    std::vector<Level> Levels;
};

} // namespace GameConfig
