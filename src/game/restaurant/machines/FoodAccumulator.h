#pragma once

#include "game/restaurant/machines/PortionSlot.h"

/// A holding station for one kind of food, a portion a slot, until the player taps one to send it on or serve it.
class FoodAccumulator final : public Machine {
public:
    static void Describe(Schema<FoodAccumulator>& schema);

    bool SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) override;
    bool ShouldBeActive(RestaurantInit& init, PlayerData::HouseData* house) override;

    const std::string& FoodId() const { return _foodId; }
    Ref<Machine> TargetMachine() const { return _targetMachine; }

private:
    std::string _foodId;
    Ref<Machine> _targetMachine;
};

class FoodAccumulatorSlot final : public PortionSlot {
protected:
    const std::string& OwnerFood() const override;
};
