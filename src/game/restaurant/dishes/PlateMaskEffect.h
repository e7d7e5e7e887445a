#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class DishAssemblerSlot;
class SpriteRenderer;
struct RestaurantInit;

/// A cover that tips over an assembling plate while a flipped food lands on it, hiding one layer of the plate.
class PlateMaskEffect final : public Component {
public:
    static void Describe(Schema<PlateMaskEffect>& schema);

    /// `time` is the flight's, in seconds.
    void RotateMask(float time, DishAssemblerSlot& slot);
    int FoodToHideIndex() const { return _foodToHideIndex; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleRestaurantInittedEvent(RestaurantInit& init);
    Routine CoRotate(float time);

    Ref<Component> _slot;
    std::string _foodId;
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Asset<Sprite>> _foodSprites;
    int _foodToHideIndex = 0;

    int _foodLevel = 0;
    Ref<DishAssemblerSlot> _dishAssemblerSlot;
};
