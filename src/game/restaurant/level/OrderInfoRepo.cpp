/*
 * Builds the level's menu in the constructor and answers lookups and random draws from it.
 * GetFoodInfo prices each candidate and checks its unlocking, then Add files it under its kind in
 * either the fun or the ordinary list. The share of fun dishes is applied only when drawing.
 * Pointers handed out lead into these lists, so they must not outlive them.
 */
#include "game/restaurant/level/OrderInfoRepo.h"

#include "engine/core/Random.h"
#include "game/data/config/records/Restaurant.h"

namespace {

// The list must not be empty. Range leaves out its upper bound, so size() never becomes an index.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list[Random::Shared().Range(0, static_cast<int>(list.size()))];
}

} // namespace

OrderInfoRepo::OrderInfoRepo(const GameConfig::Restaurant& config, const Progress& progress)
    : _funPercent(config.FunDishes) {
    for (const GameConfig::Alias& alias : config.Aliases) {
        AddAlias(alias, config, progress);
    }
    for (const GameConfig::Food& food : config.Foods) {
        const std::optional<FoodInfo> info = food.InOrder ? GetFoodInfo(food.Name, config, progress) : std::nullopt;
        if (info && info->IsAvailable) {
            Add({DishInfo::DishCategory::Food, food.Name, info->CoinValue, 1}, food.Name, food.Fun);
        }
    }
}

// Adds up the value of the base foods, and one locked kit makes the whole food unavailable. Bases
// worth 3 and 5 give 8. A base with a negative upgrade level adds no value and is not checked for
// a lock; a base without a kit counts as unlocked. Empty only when there are no base foods.
std::optional<OrderInfoRepo::FoodInfo>
OrderInfoRepo::GetFoodInfo(const std::string& food, const GameConfig::Restaurant& config, const Progress& progress) {
    std::vector<const GameConfig::Food*> baseFoods;
    config.GetBaseFoods(food, baseFoods);
    if (baseFoods.empty()) {
        return std::nullopt;
    }
    FoodInfo info;
    for (const GameConfig::Food* base : baseFoods) {
        if (const int level = progress.upgradeLevel(base->Name); level >= 0) {
            const GameConfig::Kit* kit = config.GetKit(base->Kit);
            info.CoinValue += base->GetLevel(level).Gold;
            info.IsAvailable &= !kit || progress.lastLevelUnlocked >= kit->MinLevel;
        }
    }
    return info;
}

void OrderInfoRepo::AddAlias(const GameConfig::Alias& alias, const GameConfig::Restaurant& config,
                             const Progress& progress) {
    DishInfo dish{DishInfo::DishCategory::Alias, alias.Name};
    bool isFun = false;
    for (const GameConfig::Alias::AliasFood& food : alias.Foods) {
        const std::optional<FoodInfo> info = GetFoodInfo(food.Name, config, progress);
        // One missing or locked ingredient drops the whole alias, as nothing is added until the
        // loop is through.
        if (!info || !info->IsAvailable) {
            return;
        }
        // Worthless ingredients stay out of the count that tips are paid on: values 4, 0 and 6
        // give 10 gold and two ingredients.
        if (info->CoinValue > 0) {
            dish.Gold += info->CoinValue;
            ++dish.NumIngredientsWorthGold;
        }
        // One ingredient that occurs in any fun dish makes the alias fun, even if the alias's own
        // dish is not.
        isFun |= std::ranges::any_of(config.Dishes,
                                     [&](const auto& each) { return each.Fun && each.IsFoodInDish(food.Name); });
    }
    // Filed under the dish's name, so aliases of the same dish become variants of one kind. An
    // alias that matches no dish is left out.
    if (const GameConfig::Dish* made = config.GetDishForAlias(alias)) {
        Add(std::move(dish), made->Name, isFun);
    }
}

// A kind is created together with its first variant, so no kind is ever empty and the second draw
// in GetRandomDishInfo has something to pick. Only the chosen list is searched, so one name can
// stand in both.
void OrderInfoRepo::Add(DishInfo dish, const std::string& kind, bool isFun) {
    std::vector<Kind>& kinds = isFun ? _funKinds : _kinds;
    const auto found = std::ranges::find(kinds, kind, &Kind::name);
    (found == kinds.end() ? kinds.emplace_back(Kind{kind}) : *found).variants.push_back(std::move(dish));
}

// Searches the fun kinds whatever their share is, so a dish can be found here that is never drawn
// at random.
const DishInfo* OrderInfoRepo::GetPossibleDishInfo(std::string_view name) const {
    for (const std::vector<Kind>* kinds : {&_kinds, &_funKinds}) {
        for (const Kind& kind : *kinds) {
            if (const auto found = std::ranges::find(kind.variants, name, &DishInfo::Name);
                found != kind.variants.end()) {
                return &*found;
            }
        }
    }
    return nullptr;
}

const DishInfo* OrderInfoRepo::GetRandomDishInfo() const {
    // At a share of 0.25 about one draw in four is fun. Without ordinary kinds the share is
    // ignored and every draw is fun.
    const bool isFun = OffersFun() && (_kinds.empty() || Random::Shared().Value() < _funPercent);
    const std::vector<Kind>& kinds = isFun ? _funKinds : _kinds;
    return kinds.empty() ? nullptr : &AnyOf(AnyOf(kinds).variants);
}

std::vector<DishInfo> OrderInfoRepo::GetRandomlyOrderedDishes() const {
    std::vector<DishInfo> dishes;
    const auto addAll = [&](const std::vector<Kind>& kinds) {
        for (const Kind& kind : kinds) {
            dishes.insert(dishes.end(), kind.variants.begin(), kind.variants.end());
        }
    };
    // Follows the choice made in GetRandomDishInfo, so change both together: OrderQueue takes a
    // non-empty list here as proof that a draw will not return null.
    if (!OffersFun() || _funPercent < 1) {
        addAll(_kinds);
    }
    if (OffersFun()) {
        addAll(_funKinds);
    }
    return dishes;
}
