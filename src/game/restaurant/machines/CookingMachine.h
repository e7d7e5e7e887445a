#pragma once

#include "game/restaurant/machines/Machine.h"

/// A machine whose slots cook what they are given over its cook time, and may burn it afterwards: the base of the food
/// and dish converters. Both times are level milliseconds and are read by the slots every frame, so a boost bought
/// during the level also acts on food that is already cooking.
class CookingMachine : public Machine {
public:
    static void Describe(Schema<CookingMachine>& schema);

    void Init(RestaurantInit& init) override;
    void Terminate() override;

    int CookTime() const { return _cookTime; }
    /// 0 for a machine that never burns anything.
    int OvercookTime() const { return _overcookTime; }
    bool AutoMoveFoodToTargetMachine() const { return _autoMoveFoodToTargetMachine; }
    bool FillAllTargetMachineSlots() const { return _fillAllTargetMachineSlots; }
    Sounds ProcessingSound() const { return _processingSound; }
    Sounds CompleteSound() const { return _completeSound; }
    Sounds BurntSound() const { return _burntSound; }

protected:
    void OnPreSlotInit(RestaurantInit& init) override;
    /// Before boosts.
    virtual int BaseOvercookTime() const = 0;
    /// Whether the round holds the boost; a round that is not known holds none.
    static bool IsBoostEnabled(BoostType boost);

private:
    void HandleActivatedBoostEvent(BoostType boost);
    void ApplyBoosts();

    bool _autoMoveFoodToTargetMachine = false;
    bool _fillAllTargetMachineSlots = false;
    Sounds _processingSound = Sounds::None;
    Sounds _completeSound = Sounds::None;
    Sounds _burntSound = Sounds::None;

    int _cookTime = 0;
    int _overcookTime = 0;
};
