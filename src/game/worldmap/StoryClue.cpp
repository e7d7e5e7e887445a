/*
 * Finds its clue in the configuration by house and id, and on a tap plays the clue's first
 * narration, waits for its end and then opens the pop-up.
 */
#include "game/worldmap/StoryClue.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/worldmap/StoryCluePopUp.h"

REGISTER_COMPONENT(StoryClue);

void StoryClue::Describe(Schema<StoryClue>& schema) {
    schema.Required("id", &StoryClue::_id);
    schema.Required("houseID", &StoryClue::_houseID);
    schema.Field("cluePrefab", &StoryClue::_cluePrefab);
}

void StoryClue::OnStart() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(_houseID) : nullptr;
    // Null when the configuration, the house or the clue is not found; a tap is then swallowed and
    // shows nothing.
    _clue = house ? house->GetClue(_id) : nullptr;
}

bool StoryClue::HandlePointerClick(const PointerEvent& /*event*/) {
    if (_clue) {
        StartRoutine(CoShowClue());
    }
    return true;
}

Routine StoryClue::CoShowClue() {
    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    narration->SetupNarration(narration->DefaultDialog());
    narration->DoNarrativeQueue(NarrativeManager::MakeLocalizedListFromItems(_clue->BeforePopupNarration, "Narration"));
    // Holds the pop-up back until the narration has finished; the lambda's own Ref serves the
    // checks made while the routine is suspended.
    co_await While([narration] { return narration && narration->InProgress(); });
    StoryCluePopUp::Show(*_clue, _cluePrefab);
}
