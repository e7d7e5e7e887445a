#pragma once

#include "game/restaurant/effects/MachineSlotEffect.h"

class Animator;
class MachineSlot;
struct RestaurantInit;

/// An animated look of a slot, shown through the animator flag "ShowEffect". It picks its animator once, when the
/// level is set up; before that it can be hidden but not shown.
class MachineSlotAnimEffect : public MachineSlotEffect {
public:
    static void Describe(Schema<MachineSlotAnimEffect>& schema);

    void StartEffect() override;
    void StopEffect() override;
    bool IsSetUp() const { return _initted; }

    void OnCreate() override;

protected:
    /// Chooses the animator; the slot has been set up already.
    virtual void SetUp(RestaurantInit& init) = 0;
    /// The animator of the chosen look, or none.
    virtual Ref<Animator> Shown() const = 0;
    /// An upgrade's level, 0 for one that the player does not have.
    static int UpgradeLevel(RestaurantInit& init, const std::string& name);

    Ref<MachineSlot> _slot;

private:
    void HandleRestaurantInittedEvent(RestaurantInit& init);
    void Show(bool shown) const;

    bool _playOnInit = false;
    bool _initted = false;
};

/// One animator, whatever the levels.
class MachineSlotSpriteAnimEffect final : public MachineSlotAnimEffect {
public:
    static void Describe(Schema<MachineSlotSpriteAnimEffect>& schema);

protected:
    void SetUp(RestaurantInit&) override {}
    Ref<Animator> Shown() const override { return _animatorsForFoodLevel; }

private:
    Ref<Animator> _animatorsForFoodLevel;
};

/// An animator for each upgrade level of the machine; only that of the player's level is ever active, and none on a
/// slot that the machine does not use.
class MachineSlotFillAnimEffect final : public MachineSlotAnimEffect {
public:
    static void Describe(Schema<MachineSlotFillAnimEffect>& schema);

protected:
    void SetUp(RestaurantInit& init) override;
    Ref<Animator> Shown() const override;

private:
    std::string _machineId;
    std::vector<Ref<Animator>> _animatorsForFoodLevel;
    int _machineLevel = 0;
};

/// An animator for each upgrade level of a food, such as the drink that floats in a glass.
class MachineSlotFloatMachineSpriteAnimEffect final : public MachineSlotAnimEffect {
public:
    static void Describe(Schema<MachineSlotFloatMachineSpriteAnimEffect>& schema);

protected:
    void SetUp(RestaurantInit& init) override;
    Ref<Animator> Shown() const override;

private:
    std::string _foodId;
    std::vector<Ref<Animator>> _animatorsForFoodLevel;
    int _foodLevel = 0;
};
