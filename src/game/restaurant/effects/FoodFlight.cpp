/*
 * Holds what the food flights share: the resting position, the destination, and a picture chosen
 * by upgrade level. Setup happens once, on the restaurant's init event, and derived classes extend
 * it through SetUp.
 */
#include "game/restaurant/effects/FoodFlight.h"

#include "engine/animation/tween/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/level/Restaurant.h"

void FoodFlight::Describe(Schema<FoodFlight>& schema) {
    schema.Field("foodId", &FoodFlight::_foodId);
    schema.Required("spriteRenderer", &FoodFlight::_spriteRenderer);
    schema.Field("foodSprites", &FoodFlight::_foodSprites);
    schema.Field("time", &FoodFlight::_time);
}

void FoodFlight::OnCreate() {
    Restaurant::Events::RestaurantInittedEvent.Subscribe(this, &FoodFlight::HandleRestaurantInittedEvent);
}

void FoodFlight::OnDestroy() {
    Tween::KillAll(GetObject());
}

void FoodFlight::HandleRestaurantInittedEvent(RestaurantInit& init) {
    Restaurant::Events::RestaurantInittedEvent.Unsubscribe(this);
    SetUp(init);
}

void FoodFlight::SetUp(RestaurantInit& init) {
    _startingPos = GetObject().Position();
    _foodLevel = init.Restaurant ? std::max(init.Restaurant->GetLevelForUpgrade(_foodId), 0) : 0;
    if (!_foodSprites.empty()) {
        // A level past the end takes the last picture, so level 3 with two sprites uses index 1.
        _spriteRenderer->SetSprite(_foodSprites[std::min<std::size_t>(_foodLevel, _foodSprites.size() - 1)]);
    }
    GetObject().SetActive(true);
    // Only the picture is hidden. The object stays active, because FoodFlipEffect will not fly
    // from an inactive one.
    _spriteRenderer->SetEnabled(false);
}
