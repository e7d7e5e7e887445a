/*
 * Holds what all path nodes share: the house's data, the tap passed on to the subclass, and the
 * animator states and sound of a level opening up.
 */
#include "game/frontend/levelselect/LevelSelectNodeBase.h"

#include "engine/animation/animator/Animator.h"
#include "game/foundation/sound/SoundPicker.h"

void LevelSelectNodeBase::Init(const GameConfig::House& houseConfig, PlayerData::HouseData& houseData) {
    _houseConfig = &houseConfig;
    _houseData = &houseData;
    // Comes last, so that a subclass filling itself here can already read both pointers.
    InitNode();
}

void LevelSelectNodeBase::OnPointerClick(const PointerEvent& /*event*/) {
    HandleClick();
}

void LevelSelectNodeBase::PlayAnimatorState(const Ref<Animator>& animator, std::string_view state) {
    if (animator) {
        animator->Play(state);
    }
}

void LevelSelectNodeBase::PrepareToShowAsAvailable(const Ref<Animator>& animator) {
    PlayAnimatorState(animator, "LevelNode_Locked");
}

void LevelSelectNodeBase::ShowAsAvailable(const Ref<Animator>& animator) {
    PlayAnimatorState(animator, "LevelNode_ShowAvailable");
    SoundPicker::PlaySound(Sounds::StarAppearsNode);
}
