/*
 * Keeps a slot's state and its food picture in step. Placing food shows the sprite and makes the
 * slot Unavailable; a tap that the machine accepts clears the sprite and makes it Available again.
 * Changes of state go through SetState, which stamps the time before it calls SlotChangedState.
 */
#include "game/restaurant/machines/PortionSlot.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

void PortionSlot::Describe(Schema<PortionSlot>& schema) {
    schema.Required("foodSprite", &PortionSlot::_foodSprite);
}

void PortionSlot::Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
                       TimeSource& timeSource) {
    MachineSlot::Init(machine, foodSpriteBank, dishBank, enabled, timeSource);
    SetState(enabled ? State::Available : State::Disabled);
    // Food() reads the front of this list and HandleTap passes it to the machine, so it must hold
    // exactly one entry.
    _foods = {OwnerFood()};
    ClearFoodSprite();
}

void PortionSlot::SetState(State state) {
    _state = state;
    _stateStartTime = Clock().Milliseconds();
    SlotChangedState();
}

bool PortionSlot::IsAvailable(std::string_view foodId) const {
    return _state == State::Available && foodId == OwnerFood();
}

void PortionSlot::PlaceFood(const std::string& foodId) {
    SetFoodSprite(foodId);
    SetState(State::Unavailable);
    Squish();
}

bool PortionSlot::HandleTap() {
    // The machine is asked only while a portion is held, and its refusal leaves both the portion
    // and the state alone.
    if (_state != State::Unavailable || !GetMachine().SlotTapped(_foods, GetObject())) {
        return false;
    }
    // Emptied before it says so, since the machine may fill it again at once.
    ClearFoodSprite();
    SetState(State::Available);
    return true;
}

void PortionSlot::SetFoodSprite(const std::string& foodId) {
    const Asset<Sprite> sprite = GetMachine().GetFoodSprite(foodId);
    // A missing sprite is only logged: the slot still becomes Unavailable and holds a portion
    // without a picture.
    if (!sprite) {
        Log::Warning("no sprite named: {}", foodId);
    }
    _foodSprite->SetSprite(sprite);
}

void PortionSlot::ClearFoodSprite() {
    _foodSprite->SetSprite(nullptr);
}
