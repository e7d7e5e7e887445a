/*
 * Turns a machine slot's animation on and off by setting one flag on the animator that fits an
 * upgrade level. The base class handles the slot, the init event and the flag, while derived
 * classes supply the level in SetUp and the animator in Shown. Starting does nothing until the
 * init event has come, since the level is not known before.
 */
#include "game/restaurant/effects/MachineSlotAnimEffect.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/machines/Machine.h"

REGISTER_COMPONENT(MachineSlotSpriteAnimEffect);
REGISTER_COMPONENT(MachineSlotFillAnimEffect);
REGISTER_COMPONENT(MachineSlotFloatMachineSpriteAnimEffect);

namespace {

// Each animator used here needs a bool parameter of exactly this name.
constexpr std::string_view ShowFlag = "ShowEffect";

// Levels are not clamped to the list: with three animators, level 3 gives none, and then Show does
// nothing.
Ref<Animator> AtLevel(const std::vector<Ref<Animator>>& animators, int level) {
    return level >= 0 && level < std::ssize(animators) ? animators[level] : nullptr;
}

} // namespace

void MachineSlotAnimEffect::Describe(Schema<MachineSlotAnimEffect>& schema) {
    schema.Field("slot", &MachineSlotAnimEffect::_slot);
    schema.Field("playOnInit", &MachineSlotAnimEffect::_playOnInit);
}

void MachineSlotAnimEffect::OnCreate() {
    // A slot set in the scene data comes first; the search through the parents is only for when
    // there is none.
    if (!_slot) {
        _slot = GetObject().GetComponentInParents<MachineSlot>();
    }
    Restaurant::Events::RestaurantInittedEvent.Subscribe(this, &MachineSlotAnimEffect::HandleRestaurantInittedEvent);
}

void MachineSlotAnimEffect::HandleRestaurantInittedEvent(RestaurantInit& init) {
    Restaurant::Events::RestaurantInittedEvent.Unsubscribe(this);
    // SetUp finds the level that Shown relies on, so it has to run before the effect is first
    // shown.
    SetUp(init);
    _initted = true;
    if (_playOnInit && _slot && _slot->Enabled()) {
        Show(true);
    }
}

void MachineSlotAnimEffect::StartEffect() {
    if (_initted) {
        Show(true);
    }
}

void MachineSlotAnimEffect::StopEffect() {
    Show(false);
}

void MachineSlotAnimEffect::Show(bool shown) const {
    if (const Ref<Animator> animator = Shown()) {
        animator->SetBool(ShowFlag, shown);
    }
}

// Both a missing restaurant and a negative level, which stands for no such upgrade, count as level
// 0.
int MachineSlotAnimEffect::UpgradeLevel(RestaurantInit& init, const std::string& name) {
    return init.Restaurant ? std::max(init.Restaurant->GetLevelForUpgrade(name), 0) : 0;
}

void MachineSlotSpriteAnimEffect::Describe(Schema<MachineSlotSpriteAnimEffect>& schema) {
    schema.Inherit<MachineSlotAnimEffect>();
    schema.Required("animatorsForFoodLevel", &MachineSlotSpriteAnimEffect::_animatorsForFoodLevel);
}

void MachineSlotFillAnimEffect::Describe(Schema<MachineSlotFillAnimEffect>& schema) {
    schema.Inherit<MachineSlotAnimEffect>();
    schema.Required("machineId", &MachineSlotFillAnimEffect::_machineId);
    schema.Required("animatorsForFoodLevel", &MachineSlotFillAnimEffect::_animatorsForFoodLevel);
}

// Puts all the animators' objects away first, so that at most the one for the machine's level is
// left active, and that only if the slot is enabled.
void MachineSlotFillAnimEffect::SetUp(RestaurantInit& init) {
    _machineLevel = UpgradeLevel(init, _machineId);
    for (const Ref<Animator>& animator : _animatorsForFoodLevel) {
        animator->GetObject().SetActive(false);
    }
    if (const Ref<Animator> shown = Shown(); shown && _slot && _slot->Enabled()) {
        shown->GetObject().SetActive(true);
    }
}

Ref<Animator> MachineSlotFillAnimEffect::Shown() const {
    return AtLevel(_animatorsForFoodLevel, _machineLevel);
}

void MachineSlotFloatMachineSpriteAnimEffect::Describe(Schema<MachineSlotFloatMachineSpriteAnimEffect>& schema) {
    schema.Inherit<MachineSlotAnimEffect>();
    schema.Required("foodId", &MachineSlotFloatMachineSpriteAnimEffect::_foodId);
    schema.Required("animatorsForFoodLevel", &MachineSlotFloatMachineSpriteAnimEffect::_animatorsForFoodLevel);
}

// Only stores the level. Unlike the fill effect, this one does not switch the animators' objects
// on or off.
void MachineSlotFloatMachineSpriteAnimEffect::SetUp(RestaurantInit& init) {
    _foodLevel = UpgradeLevel(init, _foodId);
}

Ref<Animator> MachineSlotFloatMachineSpriteAnimEffect::Shown() const {
    return AtLevel(_animatorsForFoodLevel, _foodLevel);
}
