#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/restaurant/machines/Machine.h"

#include <optional>

class CookingMachine;
class MachineSlotEffect;
class MachineSlotMeter;

/// A slot that cooks what it is given, holds it until it is tapped, and burns it when it waits too long: the base of
/// the food and dish converter slots. A tap sends cooked food on; two taps within 0.4 s throw burnt food away.
///
/// Every change of state is told to the machine last, and the machine may fill the slot again right there, so
/// whatever follows a `SetState` must not take the state for granted.
class CookingSlot : public MachineSlot {
public:
    enum class State { Unavailable, Available, Processing, Complete, Burnt };

    static void Describe(Schema<CookingSlot>& schema);

    void Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
              TimeSource& timeSource) override;
    void Terminate() override;
    bool HandleTap() override;

    State GetState() const { return _state; }
    Ref<MachineSlotMeter> Meter() const { return _meter; }

    void OnUpdate() override;

protected:
    static constexpr float DoubleClickInterval = 0.4f;

    void SetState(State state);
    CookingMachine& Cooker() const;

    /// Once the slot knows its machine, before its first state.
    virtual void Prepare() {}
    /// What a tap sends.
    virtual std::vector<std::string> Contents() const = 0;
    /// Shows what the slot holds in its present state.
    virtual void ShowContents() = 0;
    /// Takes the content away, before the slot becomes available again.
    virtual void Empty() = 0;
    /// After the content was sent on.
    virtual void AfterSent() {}

private:
    void UpdateProcessing();
    void UpdateComplete();
    void ShowState();
    void StopProcessingSound();
    void HandleRoundRedeemedEvent();

    Template _meterPrefab;
    Ref<Object> _meterPosition;
    std::vector<Ref<MachineSlotEffect>> _processingEffect;
    std::vector<Ref<MachineSlotEffect>> _completeEffect;
    std::vector<Ref<MachineSlotEffect>> _burntEffect;

    State _state = State::Unavailable;
    int _stateStartTime = 0;
    Ref<MachineSlotMeter> _meter;
    std::optional<Time::Ticks> _lastClickTime;
    SoundHandle _loopSound;
};
