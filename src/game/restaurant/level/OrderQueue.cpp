/*
 * Fills the level's queue of orders and hands them out from the front. The constructor picks the
 * source: written orders if there are some, nothing yet for an endless level, or else random
 * orders sized by the target. GetNextOrder tops up an endless queue one order at a time. Dishes
 * come from _repo, and _canGenerate tells whether a random draw can give one.
 */
#include "game/restaurant/level/OrderQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/config/records/General.h"
#include "game/data/config/records/Level.h"

namespace {

// Includes both ends: 1 and 3 ask Range for 1 up to but not including 4.
int Padding(int min, int max) {
    return Random::Shared().Range(min, max + 1);
}

} // namespace

// The checks use the member _repo, as the parameter has been moved from. Members initialise in
// declaration order, so _repo has to be declared before _canGenerate.
OrderQueue::OrderQueue(OrderInfoRepo repo, const GameConfig::Sublevel& sublevel,
                       const GameConfig::GeneralConfig& general)
    : _repo(std::move(repo)),
      _density(LevelPacing(sublevel, general).density),
      _canGenerate(!_repo.GetRandomlyOrderedDishes().empty()),
      _isEndless(sublevel.Timer != 0) {
    if (!_canGenerate) {
        Log::Error("The level has no dish that can be ordered");
    }
    const auto& [type, count] = sublevel.Target;
    // Written orders win over the target, and on an endless level random ones follow once they run
    // out.
    if (sublevel.GetNumOrders() > 0) {
        CreatePredefinedOrderQueue(sublevel);
    } else if (_isEndless || !_canGenerate) {
        return;
    } else if (type == "likes") {
        // Likes are counted in orders and dishes in single dishes: a target of 20 with a padding
        // of 2 makes 22 orders here, but 22 dishes in the next branch.
        AddRandomDishesToOrderQueue(count + Padding(general.LikesPaddingMin, general.LikesPaddingMax));
    } else if (type == "dishes") {
        AddRandomDishesToMatchDishesForRound(count + Padding(general.DishesPaddingMin, general.DishesPaddingMax));
    } else if (type == "money") {
        // Combo is taken off the coins that the dishes must bring: a target of 100 with a Combo of
        // 20 needs orders worth at least 80.
        AddRandomDishesToMatchGoldForRound(count - sublevel.Combo);
    }
}

int OrderQueue::GetNumDishes(float minDensity, float maxDensity) {
    // The shares of one-dish and three-dish orders follow two fitted curves, and two-dish orders take the rest.
    constexpr float Total = 10000;
    const float d = Random::Shared().Range(minDensity, maxDensity);
    if (d <= 1 || d >= 3) {
        return d <= 1 ? 1 : 3;
    }
    // At d = 2 the curves give 3235 ones and 3049 threes, leaving 3716 for two dishes: a draw
    // below 3235 means one dish, below 6951 two, and from there on three.
    const float ones = std::nearbyint(Clamp01(0.17177536f * d * d - 1.1569948f * d + 1.950424f) * Total);
    const float threes = std::nearbyint(Clamp01(0.16592857f * d * d - 0.15719166f * d - 0.04442111f) * Total);
    const auto draw = static_cast<float>(Random::Shared().Range(0, static_cast<int>(Total)));
    if (draw < ones) {
        return 1;
    }
    return draw < Total - threes ? 2 : 3;
}

std::optional<OrderInfo> OrderQueue::GetNextOrder() {
    if (_orders.empty() && _isEndless) {
        AddRandomDishesToOrderQueue(1);
    }
    // Still empty on an endless level when no dish can be generated, so the second check is
    // needed.
    if (_orders.empty()) {
        return std::nullopt;
    }
    OrderInfo order = std::move(_orders.front());
    _orders.pop_front();
    return order;
}

// Unknown names are logged and skipped, so the result can be shorter than the list; callers have
// to compare.
OrderInfo OrderQueue::OrderOf(const std::vector<std::string>& dishes) const {
    OrderInfo order;
    for (const std::string& name : dishes) {
        if (const DishInfo* dish = _repo.GetPossibleDishInfo(name)) {
            order.Dishes.push_back(*dish);
        } else {
            Log::Error("Impossible dish: {}", name);
        }
    }
    return order;
}

void OrderQueue::CreatePredefinedOrderQueue(const GameConfig::Sublevel& sublevel) {
    for (const GameConfig::Sublevel::Order& written : sublevel.Orders) {
        std::vector<std::string> dishes;
        std::ranges::transform(written.Foods, std::back_inserter(dishes), &GameConfig::Sublevel::SublevelFood::Name);
        // A written order keeps whatever dishes are possible and is dropped only if none are left.
        if (OrderInfo order = OrderOf(dishes); order.Dishes.empty()) {
            Log::Error("Order had no dishes!");
        } else {
            _orders.push_back(std::move(order));
        }
    }
}

bool OrderQueue::AddOrderToFrontOfOrderQueue(const std::vector<std::string>& dishes) {
    OrderInfo order = OrderOf(dishes);
    // All or nothing, unlike the written orders: three names with one unknown leave two dishes and
    // the queue untouched. An empty list needs its own test, since its sizes would match.
    if (dishes.empty() || order.Dishes.size() != dishes.size()) {
        return false;
    }
    _orders.push_front(std::move(order));
    return true;
}

void OrderQueue::AddRandomDishesToOrderQueue(int numOrders) {
    // Testing _canGenerate here keeps the null result of GetRandomDishInfo from being dereferenced
    // below.
    for (int i = 0; _canGenerate && i < numOrders; ++i) {
        OrderInfo& order = _orders.emplace_back();
        for (int left = GetNumDishes(_density.min, _density.max); left > 0; --left) {
            order.Dishes.push_back(*_repo.GetRandomDishInfo());
        }
    }
}

void OrderQueue::AddRandomDishesToMatchDishesForRound(int numDishes) {
    AddOrdersWorth(numDishes, [](const DishInfo&) { return 1; });
}

void OrderQueue::AddRandomDishesToMatchGoldForRound(int gold) {
    // Without a dish worth gold, AddOrdersWorth would never bring the amount down and would loop
    // forever. An empty menu ends here too.
    if (std::ranges::none_of(_repo.GetRandomlyOrderedDishes(), [](const DishInfo& dish) { return dish.Gold > 0; })) {
        Log::Error("The level asks for coins, but has no dish that is worth any");
        return;
    }
    // Negative gold counts as 0, so that no dish raises the amount still to be covered.
    AddOrdersWorth(gold, [](const DishInfo& dish) { return std::max(dish.Gold, 0); });
}

// Needs a repo that can draw a dish, and a worth above 0 for at least one of them. The last order
// is cut short once the amount is covered: 7 dishes in orders of three become 3, 3 and 1. Gold can
// overshoot, as a dish worth 8 may cover the last 5. An amount of zero or less adds nothing.
void OrderQueue::AddOrdersWorth(int amount, int (*worth)(const DishInfo&)) {
    while (amount > 0) {
        OrderInfo& order = _orders.emplace_back();
        for (int left = GetNumDishes(_density.min, _density.max); left > 0 && amount > 0; --left) {
            amount -= worth(order.Dishes.emplace_back(*_repo.GetRandomDishInfo()));
        }
    }
}
