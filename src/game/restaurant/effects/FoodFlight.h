#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
struct RestaurantInit;

/// A picture of a food that flies from where it rests to a slot, drawn at the food's upgrade level. The slot owns the
/// food all the while: the machine shows it there when the flight lands.
class FoodFlight : public Component {
public:
    static void Describe(Schema<FoodFlight>& schema);

    float Time() const { return _time; }
    /// Set by the machine once it has chosen the slot; a flight waits for it.
    void SetGotSlot(bool gotSlot) { _gotSlot = gotSlot; }
    void SetSlotToGoTo(Vec3 position) { _slotToGoTo = position; }
    Vec3 StartingPos() const { return _startingPos; }
    void SetStartingPos(Vec3 position) { _startingPos = position; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// At rest, with the picture of the player's level.
    virtual void SetUp(RestaurantInit& init);
    bool GotSlot() const { return _gotSlot; }
    Vec3 SlotToGoTo() const { return _slotToGoTo; }

    Ref<SpriteRenderer> _spriteRenderer;

private:
    void HandleRestaurantInittedEvent(RestaurantInit& init);

    std::string _foodId;
    std::vector<Asset<Sprite>> _foodSprites;
    float _time = 0.5f;

    bool _gotSlot = false;
    int _foodLevel = 0;
    Vec3 _startingPos{0};
    Vec3 _slotToGoTo{0};
};
