/*
 * Makes a fixed number of dishes at creation and lends them out by switching their objects on and
 * off. The active flag is the only record of what is lent, so a borrower must hand a dish back
 * through ReturnDish and not deactivate it itself.
 */
#include "game/restaurant/dishes/DishBank.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/dishes/Dish.h"

REGISTER_COMPONENT(DishBank);

void DishBank::Describe(Schema<DishBank>& schema) {
    schema.Required("numDishes", &DishBank::_numDishes);
    schema.Required("dishPrefab", &DishBank::_dishPrefab);
}

void DishBank::OnCreate() {
    for (int count = 0; count < _numDishes; ++count) {
        // A new dish takes the same way as a returned one, so both start out empty and inactive.
        ReturnDish(_dishes.emplace_back(_dishPrefab.Instantiate<Dish>(GetObject())));
    }
}

Ref<Dish> DishBank::GetDish() {
    for (const Ref<Dish>& dish : _dishes) {
        if (!dish) {
            Log::Error("DishBank has a null dish in it. This should not happen");
        } else if (!dish->GetObject().IsActive()) {
            dish->GetObject().SetActive(true);
            return dish;
        }
    }
    Log::Error("All {} dishes of the bank are in use", _numDishes);
    return nullptr;
}

void DishBank::ReturnDish(Ref<Dish> dish) {
    if (!dish) {
        return;
    }
    // Nothing of this borrower may reach the next: neither a station's rules nor a plate's growing in.
    Object& object = dish->GetObject();
    dish->ResetAll();
    dish->SetFoodReplacements({});
    // The tweens go before the scale is set, or a running one could change it again.
    Tween::KillAll(object);
    object.SetLocalScale(1);
    object.SetActive(false);
    if (_allowDishReparentingOnReturn) {
        object.SetParent(GetObject(), Keep::Local);
    }
}

// Reaches only dishes that exist already, so it has to come after OnCreate.
void DishBank::SetSpriteBank(Ref<FoodSpriteBank> spriteBank) {
    for (const Ref<Dish>& dish : _dishes) {
        dish->SetSpriteBank(spriteBank);
    }
}
