/*
 * Fills the pop-up with a clue's title and picture, and queues the clue's second narration on
 * closing. The Ok handler and the back button both end in CloseStoryClue, which acts once for each
 * Init. The closing event follows the end of the narration, not that of the pop-up.
 */
#include "game/worldmap/StoryCluePopUp.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/sanctuary/SanctuaryEvents.h"

REGISTER_COMPONENT(StoryCluePopUp);

namespace {

constexpr std::string_view NarrationTable = "Narration";

void RaiseClosedStoryClue() {
    SanctuaryEvents::ClosedStoryClue();
}

} // namespace

void StoryCluePopUp::Describe(Schema<StoryCluePopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("headerText", &StoryCluePopUp::_headerText);
    schema.Required("clueHolder", &StoryCluePopUp::_clueHolder);
    schema.Handler("Ok", &StoryCluePopUp::Ok);
}

void StoryCluePopUp::Show(const GameConfig::Clue& clue, const Template& clueArt) {
    // Captured by value, so the clue and its art are still valid whenever Open runs the callback.
    Open([clue, clueArt](StoryCluePopUp& popUp) { popUp.Init(clue, clueArt); });
}

void StoryCluePopUp::Init(const GameConfig::Clue& clue, const Template& clueArt) {
    _clue = clue;
    _isClosing = false;
    // A clue named Collar takes its title from the key Collar_Title.
    _headerText->SetText(Utils::Localize(clue.Name + "_Title"));
    for (const Ref<Object>& old : _clueHolder->Children()) {
        old->Destroy();
    }
    if (clueArt) {
        clueArt.Instantiate(*_clueHolder);
    }
}

void StoryCluePopUp::CloseStoryClue() {
    // The old value comes back: the first call gets false and goes on, a second gets true and
    // returns, so the narration is not queued twice.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    // The narration outlives the pop-up, so it is the narration's manager that hears its end.
    if (const Ref<NarrativeManager> narration = NarrativeManager::Instance()) {
        narration->SetupNarration(narration->DefaultDialog());
        narration->DoNarrativeQueue(
            NarrativeManager::MakeLocalizedListFromItems(_clue.AfterPopupNarration, NarrationTable),
            {narration.Get(), &RaiseClosedStoryClue});
    }
    Close();
}
