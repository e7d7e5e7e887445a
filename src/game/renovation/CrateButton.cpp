/*
 * Binds a planner button to a crate's save record and redraws it when that record may have
 * changed. SetButton resets the visuals and calls CheckAvailable, which lays the look of the
 * record's state over them. A tap on an available gift opens the gift pop-up and leaves a routine
 * waiting to redraw the button once it closes.
 */
#include "game/renovation/CrateButton.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/renovation/CrateTapPopUp.h"
#include "game/renovation/GiftOpenPopUp.h"

REGISTER_COMPONENT(CrateButton);

using CrateState = PlayerData::CrateData::CrateState;

void CrateButton::Describe(Schema<CrateButton>& schema) {
    schema.Inherit<PolaroidButton>();
    schema.Required("spineCrate", &CrateButton::_spineCrate);
    schema.Required("taplabel", &CrateButton::_taplabel);
    schema.Field("hideSlot", &CrateButton::_hideSlot);
    schema.Field("twitchAnimation", &CrateButton::_twitchAnimation);
    schema.Handler("HandleGiftButton", &CrateButton::HandleGiftButton);
}

// The record is borrowed and must outlive its use by this button, while the house is copied into
// _houseConfig. The gift pop-up is later given pointers to both.
void CrateButton::SetButton(PlayerData::CrateData& data, bool firstCrate, const GameConfig::House& house) {
    _data = &data;
    _firstCrate = firstCrate;
    _houseConfig = house;
    if (_emptyNode) {
        _emptyNode->SetActive(false);
    }
    if (_activeButton) {
        _activeButton->SetActive(true);
    }
    if (!_hideSlot.empty()) {
        _spineCrate->GetSkeleton().HideSlot(_hideSlot);
    }
    _taplabel->SetActive(false);
    if (_icon) {
        _icon->GetObject().SetActive(false);
    }
    CheckAvailable();
}

void CrateButton::CheckAvailable() {
    if (!_data) {
        return;
    }
    // States other than these two change nothing, so such a crate keeps the look SetButton gave
    // it, with the tap label and the picture hidden.
    switch (_data->State) {
    case CrateState::Collected:
        if (_label) {
            _label->GetObject().SetActive(false);
        }
        if (_envelope) {
            _envelope->SetActive(false);
        }
        _taplabel->SetActive(false);
        _spineCrate->GetObject().SetActive(false);
        if (_icon) {
            _icon->GetObject().SetActive(true);
        }
        break;
    case CrateState::Available:
        _spineCrate->GetSkeleton().Play(_twitchAnimation, Playback::Loop);
        if (_label) {
            _label->GetObject().SetActive(false);
        }
        if (_envelope) {
            _envelope->SetActive(false);
        }
        _taplabel->SetActive(true);
        break;
    default: break;
    }
}

void CrateButton::HandleButton() {
    if (NarrativeManager::Instance() && NarrativeManager::Instance()->InProgress()) {
        return;
    }
    if (!_data || _data->State == CrateState::Available) {
        return;
    }
    CrateTapPopUp::Show(_label ? _label->Text() : "", "");
}

void CrateButton::HandleGiftButton(std::string_view seasonalEventId) {
    if (!_data) {
        return;
    }
    if (_data->State != CrateState::Available) {
        CrateTapPopUp::Show(_label ? _label->Text() : "", std::string(seasonalEventId));
        return;
    }
    // A second tap while the pop-up is up would otherwise start another routine and another
    // pop-up.
    if (GiftOpenPopUp::Instance()) {
        return;
    }
    StartRoutine(CoShowOpenGift());
    GiftOpenPopUp::Show(_houseConfig ? &*_houseConfig : nullptr, _data);
}

// The first wait lets the pop-up appear; without it the second would pass at once if no instance
// existed yet, and the button would be redrawn before the gift was opened.
Routine CrateButton::CoShowOpenGift() {
    co_await Until([] { return bool(GiftOpenPopUp::Instance()); });
    co_await Until([] { return !GiftOpenPopUp::Instance(); });
    CheckAvailable();
}

void CrateButton::Collect() {
    if (_data) {
        _data->State = CrateState::Collected;
    }
    CheckAvailable();
}
