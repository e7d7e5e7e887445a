#include "game/frontend/levelselect/LevelSelectNodeLevel.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/sanctuary/SanctuaryEvents.h"

REGISTER_COMPONENT(LevelSelectNodeLevel);

void LevelSelectNodeLevel::Describe(Schema<LevelSelectNodeLevel>& schema) {
    schema.Field("levelNumText", &LevelSelectNodeLevel::_levelNumText);
    schema.Field("levelNumShadowText", &LevelSelectNodeLevel::_levelNumShadowText);
    schema.Field("animator", &LevelSelectNodeLevel::_animator);
    schema.Required("starSprite", &LevelSelectNodeLevel::_starSprite);
    schema.Field("eventCurrencyIcon", &LevelSelectNodeLevel::_eventCurrencyIcon);
}

void LevelSelectNodeLevel::Setup(int themeIndex, int levelIndex, int displayNum) {
    _themeIndex = themeIndex;
    _levelIndex = levelIndex;
    _displayNum = displayNum;
    for (const Ref<Label>& text : {_levelNumText, _levelNumShadowText}) {
        if (text) {
            text->SetText(std::to_string(displayNum));
        }
    }
}

void LevelSelectNodeLevel::HandleClick() {
    if (!_waitForTutorial) {
        SanctuaryEvents::LevelNodeSelected(*this);
    }
}

void LevelSelectNodeLevel::SetStarVisibility(bool visible) {
    _starSprite->SetActive(visible);
}

void LevelSelectNodeLevel::PrepareToShowFirstAppearanceOnMap() {
    PlayAnimatorState(_animator, "LevelNode_Unavailable");
}

Routine LevelSelectNodeLevel::ShowFirstAppearanceOnMap(float delay) {
    co_await Seconds(delay);
    PlayAnimatorState(_animator, "LevelNode_FirstDisplayLocked");
    SoundPicker::PlaySound(Sounds::NewNodeAppears);
}
