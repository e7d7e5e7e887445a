#pragma once

#include "game/restaurant/machines/Machine.h"

class SpriteRenderer;

/// A slot that keeps one portion of its machine's single food until it is tapped: the base of the accumulator and
/// distributor slots. Available means empty, Unavailable holding a portion.
class PortionSlot : public MachineSlot {
public:
    enum class State { Disabled, Unavailable, Available };

    static void Describe(Schema<PortionSlot>& schema);

    void Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
              TimeSource& timeSource) override;
    bool HandleTap() override;
    bool IsAvailable(std::string_view foodId) const override;
    void PlaceFood(const std::string& foodId) override;

    State GetState() const { return _state; }
    /// The food that it holds or would hold.
    const std::string& Food() const { return _foods.front(); }

protected:
    /// The one food of the machine.
    virtual const std::string& OwnerFood() const = 0;

private:
    void SetState(State state);
    void SetFoodSprite(const std::string& foodId);
    void ClearFoodSprite();

    Ref<SpriteRenderer> _foodSprite;

    State _state = State::Disabled;
    int _stateStartTime = 0;
    std::vector<std::string> _foods{""};
};
