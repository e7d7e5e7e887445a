#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"
#include "game/restaurant/machines/PortionSlot.h"

class MachineSlotEffect;
class MachineSlotMeter;

/// A station that the player taps on its body to make one batch of its food, over its cook time. The batch fills its
/// own slots, or goes straight to its target machine. Nothing in it burns.
class FoodDistributor final : public Machine, public PointerDownHandler {
public:
    enum class State { Idle, Processing };

    static void Describe(Schema<FoodDistributor>& schema);

    void Init(RestaurantInit& init) override;
    void Terminate() override;
    bool SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) override;
    bool ShouldBeActive(RestaurantInit& init, PlayerData::HouseData* house) override;
    /// Starts a batch, when there is room for it.
    void OnPointerDown(const PointerEvent& event) override;

    State GetState() const { return _state; }
    const std::string& InputFoodId() const { return _inputFoodId; }
    const std::string& OutputFoodId() const { return _outputFoodId; }
    int CookTime() const { return _cookTime; }
    Ref<Machine> TargetMachine() const { return _targetMachine; }
    Ref<MachineSlotMeter> Meter() const { return _meter; }

    void OnUpdate() override;

protected:
    void OnPreSlotInit(RestaurantInit& init) override;

private:
    void SetState(State state);
    void Deliver();
    void HandleActivatedBoostEvent(BoostType boost);

    std::string _inputFoodId;
    std::string _outputFoodId;
    Ref<Machine> _targetMachine;
    bool _autoMoveFoodToTargetMachine = false;
    bool _fillAllTargetMachineSlots = false;
    Template _meterPrefab;
    Ref<Object> _meterPosition;
    Sounds _processingSound = Sounds::None;
    Sounds _completeSound = Sounds::None;
    std::vector<Ref<MachineSlotEffect>> _processingEffect;

    int _cookTime = 0;
    Ref<MachineSlotMeter> _meter;
    State _state = State::Idle;
    int _stateStartTime = 0;
    SoundHandle _loopSound;
};

class FoodDistributorSlot final : public PortionSlot {
protected:
    const std::string& OwnerFood() const override;
};
