#pragma once

#include "game/restaurant/level/LevelPacing.h"
#include "game/restaurant/level/OrderInfoRepo.h"

#include <deque>

/// The orders that are still to come in a level: the sublevel's own, or enough random ones to meet its target, or,
/// under a timer, new ones without end.
class OrderQueue {
public:
    OrderQueue(OrderInfoRepo repo, const GameConfig::Sublevel& sublevel, const GameConfig::GeneralConfig& general);

    /// 1, 2 or 3, averaging about a density drawn from the range.
    static int GetNumDishes(float minDensity, float maxDensity);

    const OrderInfoRepo& Repo() const { return _repo; }
    int Count() const { return static_cast<int>(_orders.size()); }

    /// None when the level has run out of them.
    std::optional<OrderInfo> GetNextOrder();
    void AddRandomDishesToOrderQueue(int numOrders);
    /// False, with an error, when one of the dishes cannot be ordered.
    bool AddOrderToFrontOfOrderQueue(const std::vector<std::string>& dishes);

private:
    void CreatePredefinedOrderQueue(const GameConfig::Sublevel& sublevel);
    void AddRandomDishesToMatchDishesForRound(int numDishes);
    void AddRandomDishesToMatchGoldForRound(int gold);
    /// Adds orders until their dishes, each worth `worth(dish)`, come to `amount`; the last may be cut short.
    void AddOrdersWorth(int amount, int (*worth)(const DishInfo&));
    OrderInfo OrderOf(const std::vector<std::string>& dishes) const;

    OrderInfoRepo _repo;
    LevelPacing::Window<float> _density;
    bool _canGenerate;
    bool _isEndless;
    std::deque<OrderInfo> _orders;
};
