#pragma once

#include "game/restaurant/level/OrderInfo.h"

#include <functional>
#include <optional>

namespace GameConfig {
struct Alias;
struct Restaurant;
} // namespace GameConfig

/// What the customers of one level can order, and what each dish is worth with the player's upgrades.
class OrderInfoRepo {
public:
    /// How far the player has come in the restaurant.
    struct Progress {
        int lastLevelUnlocked = 0;
        /// -1 for a food that the player has no level of.
        std::function<int(const std::string& food)> upgradeLevel;
    };

    OrderInfoRepo(const GameConfig::Restaurant& config, const Progress& progress);

    /// Null when the dish cannot be ordered.
    const DishInfo* GetPossibleDishInfo(std::string_view name) const;
    /// Draws a kind of dish first and one of its variants second, so that having many variants does not make a kind
    /// more common. Null when nothing can be ordered.
    const DishInfo* GetRandomDishInfo() const;
    /// All that `GetRandomDishInfo` can answer.
    std::vector<DishInfo> GetRandomlyOrderedDishes() const;

private:
    struct FoodInfo {
        bool IsAvailable = true;
        int CoinValue = 0;
    };

    /// The ways of ordering one configured dish, or one food.
    struct Kind {
        std::string name;
        std::vector<DishInfo> variants;
    };

    static std::optional<FoodInfo> GetFoodInfo(const std::string& food, const GameConfig::Restaurant& config,
                                               const Progress& progress);
    void AddAlias(const GameConfig::Alias& alias, const GameConfig::Restaurant& config, const Progress& progress);
    void Add(DishInfo dish, const std::string& kind, bool isFun);
    bool OffersFun() const { return _funPercent > 0 && !_funKinds.empty(); }

    std::vector<Kind> _kinds;
    std::vector<Kind> _funKinds;
    float _funPercent = 0;
};
