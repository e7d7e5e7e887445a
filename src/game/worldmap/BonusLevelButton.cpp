/*
 * Shows a bonus level on the map in two forms, a planner button and a blimp, which share one rule
 * for their state. SetButton stores the level's numbers, gets the state from StateOf and applies
 * it through SetVisibility, while KeepLocked sets the state directly. Those two are the only
 * places where the state changes; OnUpdate just rewrites the countdown text while the level cools
 * down.
 */
#include "game/worldmap/BonusLevelButton.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/alerts/GenericInfoPopUp.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/time/TimeManager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(BonusLevelButton);
REGISTER_COMPONENT(BonusLevelBlimp);

using State = BonusLevelButton::State;

namespace {

// Does nothing when the label, the record or the clock is missing, so the callers in OnUpdate need
// no checks of their own.
void ShowTimeUntil(Label* timer, const std::optional<PlayerData::BonusLevelData>& bonusLevel) {
    if (timer && bonusLevel && TimeManager::IsNotNull()) {
        timer->SetText(TimeManager::Instance()->GetFormattedTimeUntil(bonusLevel->LockedUntil));
    }
}

} // namespace

State BonusLevelButton::StateOf(const PlayerData::HouseData& house, int houseLevelNumber,
                                const PlayerData::BonusLevelData& bonusLevel) {
    // The zero date of an empty record locks nothing, even before the server's time is known.
    const DateTime lockedUntil = bonusLevel.LockedUntil;
    const Ref<TimeManager> time = TimeManager::IsNotNull() ? TimeManager::Instance() : nullptr;
    // A lock outranks the house's progress, and it still holds at the exact moment it ends: locked
    // until 12:00:00, the level is cooling down at 12:00:00 and free just after. Without a
    // TimeManager the lock is passed over and progress alone decides.
    if (lockedUntil != DateTime() && time && !(lockedUntil < time->GetServerUTC())) {
        return State::CoolingDown;
    }
    // Reaching the level is enough: for house level 20, a last unlocked level of 20 gives Playable
    // and 19 gives Locked.
    return house.GetLastLevelUnlocked() >= houseLevelNumber ? State::Playable : State::Locked;
}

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
    // Created once and then kept, so a lock written through BonusLevelData() survives a later
    // SetButton. That accessor dereferences the optional, so SetButton has to come before it.
    if (!_bonusLevelData) {
        _bonusLevelData.emplace();
    }
    _state = StateOf(house, houseLevelNumber, *_bonusLevelData);
    SetVisibility();
}

void BonusLevelButton::KeepLocked() {
    _state = State::Locked;
    SetVisibility();
}

void BonusLevelButton::SetVisibility() {
    if (_lockImage) {
        _lockImage->SetActive(_state == State::Locked);
    }
    if (_timerText) {
        _timerText->GetObject().SetActive(_state == State::CoolingDown);
    }
    // The label gives way to the timer, so the two are not shown together.
    if (_bonusLabel) {
        _bonusLabel->SetActive(_state != State::CoolingDown);
    }
    if (!_spineButton) {
        return;
    }
    Skeleton& skeleton = _spineButton->GetSkeleton();
    // Only a locked level wears the default skin. One that is cooling down keeps the playable skin
    // and differs by its animation.
    const char* skin = _state == State::Locked ? "default" : "Danny";
    if (skeleton.HasSkin(skin)) {
        skeleton.SetSkin(skin);
    }
    // Reset after the skin change, so that the slots take their attachments from the new skin
    // rather than keep those of the old one.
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
    if (_state == State::CoolingDown) {
        ShowTimeUntil(_timerText.Get(), _bonusLevelData);
    }
}

void BonusLevelBlimp::Describe(Schema<BonusLevelBlimp>& schema) {
    schema.Field("bonusText", &BonusLevelBlimp::_bonusText);
    schema.Field("timerText", &BonusLevelBlimp::_timerText);
    schema.Required("blimp", &BonusLevelBlimp::_blimp);
    schema.Field("icon", &BonusLevelBlimp::_icon);
}

void BonusLevelBlimp::SetButton(int bonusLevelNumber, int houseLevelNumber, int houseNumber, int restaurantNumber,
                                const PlayerData::HouseData& house, Ref<Object> levelNode,
                                const std::vector<Ref<Object>>& avoidObjects,
                                std::vector<Ref<Object>>* droneAvoidObjects) {
    _levelIndex = bonusLevelNumber;
    _houseNumber = houseNumber;
    _restaurantNumber = restaurantNumber;
    _levelNode = levelNode;
    // Copied, because SetVisibility reads the list again after this call has returned.
    _avoidObjects = avoidObjects;
    _lockedTitle = Utils::Localize("BonusLevelLockedTitle");
    _lockedDesc = Utils::Localize("BonusLevelLockedDesc");
    if (!_bonusLevelData) {
        _bonusLevelData.emplace();
    }
    // Kept as a pointer, because the blimp adds itself to the map's own list. That list must stay
    // alive for as long as SetVisibility may be called.
    _droneAvoidObjects = droneAvoidObjects;
    _state = BonusLevelButton::StateOf(house, houseLevelNumber, *_bonusLevelData);
    // Comes last, since it reads the state, the level node and both lists set above.
    SetVisibility();
}

void BonusLevelBlimp::KeepLocked() {
    _state = BonusLevelButton::State::Locked;
    SetVisibility();
}

void BonusLevelBlimp::SetVisibility() {
    if (_timerText) {
        _timerText->GetObject().SetActive(_state == State::CoolingDown);
    }
    if (_bonusText) {
        _bonusText->GetObject().SetActive(_state != State::CoolingDown);
        _bonusText->SetText(Utils::Localize("BonusLevelBanner"));
    }
    _blimp->SetActive(_state != State::Locked);
    if (_state == State::Locked || !_levelNode) {
        return;
    }
    const Vec3 node = _levelNode->Position();
    Vec3 place(node.x, FlightHeight, node.z);
    // One step aside at most, for the first thing in the list that the blimp would cover.
    const auto covered = std::ranges::find_if(_avoidObjects, [&place](const Ref<Object>& avoid) {
        // Only x is compared, so an object counts as covered however far it is in height or depth.
        // Empty references are passed over.
        return avoid && std::abs(avoid->Position().x - place.x) < AvoidDistance;
    });
    if (covered != _avoidObjects.end()) {
        // Steps away from the object. With the blimp at x = 4, an object at 4.5 sends it to 2.5
        // and one at 3 sends it to 5.5; an object at exactly 4 counts as lying on the higher side,
        // so the blimp goes to 2.5.
        place.x += (*covered)->Position().x - place.x >= 0 ? -AvoidDistance : AvoidDistance;
    }
    _blimp->SetPosition(place);
    // Laid out again, the map keeps one entry for the blimp.
    if (_droneAvoidObjects && std::ranges::find(*_droneAvoidObjects, _blimp) == _droneAvoidObjects->end()) {
        _droneAvoidObjects->push_back(_blimp);
    }
}

// A tap is acted on at release, so the press itself needs no work.
void BonusLevelBlimp::OnPointerDown(const PointerEvent& /*event*/) {}

void BonusLevelBlimp::OnPointerUp(const PointerEvent& event) {
    if (event.cancelled) {
        return;
    }
    // A locked blimp matches neither case, so a release on it does nothing.
    if (_state == State::CoolingDown) {
        GenericInfoPopUp::Show(_lockedTitle, _lockedDesc, _icon);
    } else if (_state == State::Playable) {
        Log::Info("Bonus Level Button");
        SoundPicker::PlaySound(Sounds::ButtonPress);
    }
}

void BonusLevelBlimp::OnUpdate() {
    if (_state == State::CoolingDown) {
        ShowTimeUntil(_timerText.Get(), _bonusLevelData);
    }
}
