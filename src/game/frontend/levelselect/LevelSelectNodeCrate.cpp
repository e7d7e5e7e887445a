/*
 * Shows a saved crate record as an open or closed picture and reports taps on it. Setup supplies
 * the location, InitNode finds the record there and keeps its pointer and its first and last
 * flags, and the star and click handlers work from those. ShowClosed is the shared way to the
 * closed look, switching the wiggle and the exclamation mark together.
 */
#include "game/frontend/levelselect/LevelSelectNodeCrate.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/records/House.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/widgets/Wiggle.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <fmt/format.h>

REGISTER_COMPONENT(LevelSelectNodeCrate);

using CrateState = PlayerData::CrateData::CrateState;

void LevelSelectNodeCrate::Describe(Schema<LevelSelectNodeCrate>& schema) {
    schema.Required("openCrateImage", &LevelSelectNodeCrate::_openCrateImage);
    schema.Required("closedCrateImage", &LevelSelectNodeCrate::_closedCrateImage);
    schema.Required("closedCrateWiggle", &LevelSelectNodeCrate::_closedCrateWiggle);
    schema.Required("exclamationMark", &LevelSelectNodeCrate::_exclamationMark);
    schema.Required("progressText", &LevelSelectNodeCrate::_progressText);
}

std::string LevelSelectNodeCrate::RenovationName() const {
    return _crateData ? _crateData->Renovation : "";
}

std::string LevelSelectNodeCrate::ProgressText() const {
    return _progressText->Text();
}

void LevelSelectNodeCrate::ShowClosed(bool waiting) {
    _openCrateImage->SetActive(false);
    _closedCrateImage->SetActive(true);
    _closedCrateWiggle->SetEnabled(waiting);
    _exclamationMark->SetActive(waiting);
}

void LevelSelectNodeCrate::InitNode() {
    // Everything is switched off first, so a node without a record, or with one in progress, shows
    // neither picture.
    _openCrateImage->SetActive(false);
    _closedCrateImage->SetActive(false);
    _exclamationMark->SetActive(false);
    _closedCrateWiggle->SetEnabled(false);
    _crateData = GetHouseData()->GetCrateAtLevel(_locationNum);
    if (!_crateData) {
        return;
    }
    _lastCrate = _crateData->LastCrate;
    _firstCrate = _crateData->FirstCrate;
    switch (_crateData->State) {
    case CrateState::Locked: ShowClosed(false); break;
    case CrateState::Available: ShowClosed(true); break;
    case CrateState::InProgress: break;
    case CrateState::Collected:
        _openCrateImage->SetActive(true);
        // Both places take the same argument, so a crate at location 12 reads "12/12".
        _progressText->SetText(fmt::format("{0}/{0}", _crateData->Location));
        break;
    }
}

void LevelSelectNodeCrate::HandlePrepareForStar() {
    // Shows the crate closed and still whatever its record says; HandleReceiveStar then adds only
    // the wiggle and the mark, relying on the closed picture being up already.
    ShowClosed(false);
}

void LevelSelectNodeCrate::HandleReceiveStar() {
    // The state is read from the record again, so a change made since InitNode counts.
    if (!_crateData || _crateData->State != CrateState::Available) {
        return;
    }
    _closedCrateWiggle->SetEnabled(true);
    _exclamationMark->SetActive(true);
    // The last crate is carried by the helicopter, which takes no crate yet; the first one is taught.
    if (!_lastCrate && _firstCrate) {
        SanctuaryEvents::CrateTutorial(HouseConfig()->Name, _crateData->Renovation);
    }
}

void LevelSelectNodeCrate::HandleClick() {
    // The tutorial event precedes the usual selection event and does not replace it.
    if ((_firstCrate || _lastCrate) && HouseConfig()) {
        SanctuaryEvents::TutorialCrateOpen(HouseConfig()->Name, RenovationName());
    }
    SanctuaryEvents::CrateNodeSelected(*this);
}
