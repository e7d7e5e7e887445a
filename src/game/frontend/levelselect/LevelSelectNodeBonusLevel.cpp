/*
 * Picks one of three states for a bonus level's node from the player's progress and a timed lock,
 * then lets that state decide the label and the effect of a tap. Setup has to store the house
 * level number before InitNode runs, because InitNode compares it with the last unlocked level.
 * From then on OnUpdate writes a countdown while the lock holds, and HandleClick sends an event,
 * opens a pop-up or does nothing.
 */
#include "game/frontend/levelselect/LevelSelectNodeBonusLevel.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/alerts/GenericInfoPopUp.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "game/sanctuary/SanctuaryEvents.h"

REGISTER_COMPONENT(LevelSelectNodeBonusLevel);

void LevelSelectNodeBonusLevel::Describe(Schema<LevelSelectNodeBonusLevel>& schema) {
    schema.Required("levelText", &LevelSelectNodeBonusLevel::_levelText);
    schema.Field("animator", &LevelSelectNodeBonusLevel::_animator);
    schema.Field("icon", &LevelSelectNodeBonusLevel::_icon);
    schema.Required("available", &LevelSelectNodeBonusLevel::_available);
    schema.Required("unavailable", &LevelSelectNodeBonusLevel::_unavailable);
}

void LevelSelectNodeBonusLevel::Setup(int /*bonusLevelNumber*/, int houseLevelNumber, int houseNumber,
                                      int restaurantNumber, PlayerData::HouseData& /*houseData*/) {
    _houseLevelNumber = houseLevelNumber;
    _houseNumber = houseNumber;
    _restaurantNumber = restaurantNumber;
    _lockedTitle = Utils::Localize("BonusLevelLockedTitle");
    _lockedDesc = Utils::Localize("BonusLevelLockedDesc");
}

void LevelSelectNodeBonusLevel::InitNode() {
    if (!_bonusLevelData) {
        // Created only once, so running InitNode again on this node keeps a lock already set in
        // the record.
        _bonusLevelData.emplace();
    }
    // Reaching the level is enough: for house level 5, a last unlocked level of 5 gives Available
    // and 4 gives Unavailable.
    _state = GetHouseData()->GetLastLevelUnlocked() >= _houseLevelNumber ? BonusLevelState::Available
                                                                         : BonusLevelState::Unavailable;
    // The zero date of an empty record locks nothing, even before the server's time is known.
    const DateTime lockedUntil = _bonusLevelData->LockedUntil;
    const Ref<TimeManager> time = TimeManager::Instance();
    if (lockedUntil != DateTime() && time && lockedUntil >= time->GetServerUTC()) {
        // A running lock overrides either result above, and a lock that ends exactly now still
        // counts as running.
        _state = BonusLevelState::LockedUntil;
    }
    _available->SetActive(_state != BonusLevelState::Unavailable);
    _unavailable->SetActive(_state == BonusLevelState::Unavailable);
    if (_state == BonusLevelState::LockedUntil) {
        // The label is left alone here because OnUpdate fills it with the remaining time.
        return;
    }
    _levelText->SetText(Utils::Localize("BonusLevelBanner"));
    if (_state == BonusLevelState::Available && _animator && _animator->HasParameter("Float")) {
        _animator->SetTrigger("Float");
    }
}

void LevelSelectNodeBonusLevel::OnUpdate() {
    const Ref<TimeManager> time = TimeManager::Instance();
    // Without a time manager the label keeps its last text.
    if (_state == BonusLevelState::LockedUntil && time && _bonusLevelData) {
        _levelText->SetText(time->GetFormattedTimeUntil(_bonusLevelData->LockedUntil));
    }
}

void LevelSelectNodeBonusLevel::HandleClick() {
    if (_waitForTutorial) {
        return;
    }
    switch (_state) {
    case BonusLevelState::Available: SanctuaryEvents::BonusLevelNodeSelected(*this); break;
    case BonusLevelState::LockedUntil: GenericInfoPopUp::Show(_lockedTitle, _lockedDesc, _icon); break;
    case BonusLevelState::Unavailable: break;
    }
}
