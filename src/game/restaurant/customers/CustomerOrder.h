#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "game/restaurant/level/OrderInfo.h"

class Customer;
class CustomerMeter;
class Sprite;
class SpriteRenderer;
class Dish;
class TimeSource;
struct RestaurantInit;

/// A customer's order bubble. It shows the wanted dishes, borrowed from the level's bank, says whether a served dish
/// is among them, and flies that dish in.
class CustomerOrder final : public Component {
public:
    static void Describe(Schema<CustomerOrder>& schema);

    /// Shrinks the dish, in steps of a twentieth, until it fits the box.
    static void ScaleDish(Dish& dish, Vec2 maxSize);

    void Setup(const OrderInfo& order, TimeSource& timeSource, RestaurantInit& init, Customer& customer);

    /// The first line that a dish of these foods satisfies, or -1.
    int FindDishInOrder(const std::vector<std::string>& foods) const;
    bool IsDishInOrder(const std::vector<std::string>& foods) const { return FindDishInOrder(foods) >= 0; }
    /// Takes that line off the order and starts its flight; none when there is no such line.
    std::optional<DishInOrder> RemoveDish(const std::vector<std::string>& foods, Ref<Object> fromObject);

    int GetNumDishesInOrder() const { return static_cast<int>(_lines.size()); }
    /// The foods of each line that is left.
    std::vector<std::vector<std::string>> GetDishes() const;
    /// No line is left and no dish is in flight.
    bool IsOrderComplete() const { return _lines.empty() && _numMovingDishes == 0; }
    bool ContainsAnyAnimalFoods() const { return _containsAnyAnimalFoods; }

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    CustomerMeter& Meter() const { return *_customerMeter; }
    /// The bubble throbs while patience is short.
    void SetMeterFill(float fillAmount);
    void ShowIceCreamUsedEffect();

    void OnDestroy() override;

private:
    struct Line {
        DishInfo info;
        std::vector<std::string> foods;
        /// Empty when the bank had run out.
        Ref<Dish> dish;
    };

    Ref<Dish> BorrowDish() const;
    void AddLine(const DishInfo& info, float y);
    Routine CoMoveDishToOrder(Ref<Dish> dish, Ref<Object> fromObject);
    Routine CoFly(Ref<Dish> copy, Ref<Dish> dish, Ref<Object> fromObject);

    void FitBubble(std::size_t lines);

    Ref<Object> _dishesRoot;
    Ref<CustomerMeter> _customerMeter;
    /// The bubble drawn for one, two and three dishes, and how high the dishes sit in each.
    Ref<SpriteRenderer> _bubble;
    std::vector<Asset<Sprite>> _bubbleSprites;
    std::vector<float> _dishesHeights;

    Ref<RestaurantInit> _init;
    Ref<TimeSource> _timeSource;
    Ref<Customer> _customer;
    std::vector<Line> _lines;
    int _numMovingDishes = 0;
    bool _containsAnyAnimalFoods = false;
    bool _isBouncing = false;
};
