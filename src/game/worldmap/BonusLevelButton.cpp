#include "game/worldmap/BonusLevelButton.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/time/TimeManager.h"

REGISTER_COMPONENT(BonusLevelButton);

void BonusLevelButton::Describe(Schema<BonusLevelButton>& schema) {
    schema.Inherit<PlannerButton>();
    schema.Field("lockImage", &BonusLevelButton::_lockImage);
    schema.Field("timerText", &BonusLevelButton::_timerText);
    schema.Field("bonusLabel", &BonusLevelButton::_bonusLabel);
    schema.Field("spineButton", &BonusLevelButton::_spineButton);
}

void BonusLevelButton::SetButton(int bonusLevelNumber, int houseLevelNumber, int houseNumber, int restaurantNumber,
                                 const PlayerData::HouseData& house, Ref<Object> levelNode) {
    _bonusLevelNumber = bonusLevelNumber;
    _houseNumber = houseNumber;
    _restaurantNumber = restaurantNumber;
    _levelNode = levelNode;
    if (!_bonusLevelData) {
        _bonusLevelData.emplace();
    }
    _state = house.GetLastLevelUnlocked() >= houseLevelNumber ? State::Playable : State::Locked;
    // The zero date of an empty record locks nothing, even before the server's time is known.
    const DateTime lockedUntil = _bonusLevelData->LockedUntil;
    const Ref<TimeManager> time = TimeManager::IsNotNull() ? TimeManager::Instance() : nullptr;
    if (lockedUntil != DateTime() && time && !(lockedUntil < time->GetServerUTC())) {
        _state = State::CoolingDown;
    }
    SetVisibility();
}

void BonusLevelButton::SetVisibility() {
    if (_lockImage) {
        _lockImage->SetActive(_state == State::Locked);
    }
    if (_timerText) {
        _timerText->GetObject().SetActive(_state == State::CoolingDown);
    }
    if (_bonusLabel) {
        _bonusLabel->SetActive(_state != State::CoolingDown);
    }
    if (!_spineButton) {
        return;
    }
    Skeleton& skeleton = _spineButton->GetSkeleton();
    const char* skin = _state == State::Locked ? "default" : "Danny";
    if (skeleton.HasSkin(skin)) {
        skeleton.SetSkin(skin);
    }
    skeleton.SetToSetupPose();
    const char* animation = _state == State::CoolingDown ? "inactive" : "active";
    if (skeleton.HasAnimation(animation)) {
        skeleton.Play(animation, Playback::Loop, 0);
    }
}

void BonusLevelButton::HandleButton() {
    Log::Info("Bonus Level Button");
    if (_state == State::Playable) {
        SoundPicker::PlaySound(Sounds::ButtonPress);
    }
}

void BonusLevelButton::OnUpdate() {
    if (_state != State::CoolingDown || !_timerText || !_bonusLevelData || !TimeManager::IsNotNull()) {
        return;
    }
    _timerText->SetText(TimeManager::Instance()->GetFormattedTimeUntil(_bonusLevelData->LockedUntil));
}
