/*
 * Resolves foods to the base foods they are made from, and an alias to a dish that can hold it.
 * References are names, looked up again in this restaurant at each step of the recursion.
 */
#include "game/data/config/records/Restaurant.h"

namespace GameConfig {

const Food* Restaurant::GetBaseFoodForFood(std::string_view foodId) const {
    const Food* food = GetFood(foodId);
    // An unknown food leaves here as null, a base food as itself.
    if (!food || food->GetNumLevels() > 0) {
        return food;
    }
    const Food::FoodReference* reference = food->GetFoodReference();
    return reference ? GetBaseFoodForFood(reference->Name) : nullptr;
}

void Restaurant::GetBaseFoods(std::string_view foodId, std::vector<const Food*>& baseFoods) const {
    const Food* food = GetFood(foodId);
    if (!food) {
        return;
    }
    // Does not stop here, unlike `GetBaseFoodForFood`: a food with levels is added and its
    // references are still followed.
    if (food->GetNumLevels() > 0) {
        baseFoods.push_back(food);
    }
    for (const Food::FoodReference& reference : food->FoodRefs) {
        GetBaseFoods(reference.Name, baseFoods);
    }
}

const Dish* Restaurant::GetDishForAlias(const Alias& alias) const {
    for (const Dish& dish : Dishes) {
        const auto isInDish = [&dish](const Alias::AliasFood& food) { return dish.IsFoodInDish(food.Name); };
        // Holds for an alias without foods too, which therefore gets the first dish.
        if (std::ranges::all_of(alias.Foods, isInDish)) {
            return &dish;
        }
    }
    return nullptr;
}

} // namespace GameConfig
