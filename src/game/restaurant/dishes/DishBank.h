#pragma once

#include "engine/scene/Template.h"

class Dish;
class FoodSpriteBank;

/// Lends out a level's dishes. They are all made with the scene, so that no tap has to build one.
class DishBank final : public Component {
public:
    static void Describe(Schema<DishBank>& schema);

    void OnCreate() override;

    /// An active, empty dish. When all are lent it logs an error and answers none: the pool never grows.
    Ref<Dish> GetDish();
    /// Empties the dish and puts it away. Takes none, too.
    void ReturnDish(Ref<Dish> dish);

    void SetSpriteBank(Ref<FoodSpriteBank> spriteBank);
    /// Cleared while the scene is torn down, when dishes must stay where they are.
    void SetAllowDishReparentingOnReturn(bool allow) { _allowDishReparentingOnReturn = allow; }

    int NumDishes() const { return _numDishes; }

private:
    int _numDishes = 0;
    Template _dishPrefab;

    bool _allowDishReparentingOnReturn = true;
    std::vector<Ref<Dish>> _dishes;
};
