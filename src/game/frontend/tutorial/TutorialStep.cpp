/*
 * Plays one tutorial step: its start actions run, its narration lines follow one another in a
 * dialog, and the object to tap is ringed when the last line begins, or at once when there is no
 * narration. Finishing the narration does not end the step; the owning Tutorial does that, through
 * Deactivate when the step's event arrives or through Abandon. Both end the list by its number and
 * stop listening, so that later lines in the same dialog are not taken for this step's. Actions
 * are strings split at underscores into a name and its arguments.
 */
#include "game/frontend/tutorial/TutorialStep.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/popups/TrappedPetPopup.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryWelcomePopUp.h"
#include "game/worldmap/WorldMapEvents.h"

namespace {

constexpr std::string_view NarrationTable = "Tutorial";

/// The integer argument at `index`, or nothing, with a warning, when it is missing or no integer.
std::optional<int> IntArgument(const std::vector<std::string>& parts, std::size_t index, std::string_view action) {
    // "setMaxCustomers_3" gives 3 at index 1; "setMaxCustomers" alone has no such part and gives
    // nothing.
    const std::optional<int> value = index < parts.size() ? Strings::TryParseInt(parts[index]) : std::nullopt;
    if (!value) {
        Log::Warning("Tutorial action {} needs a whole number; skipped", action);
    }
    return value;
}

void SetBurning(bool enabled) {
    *TutorialSystem::BurningEnabled = enabled;
    if (const Ref<TutorialSystem> tutorials = TutorialSystem::Instance()) {
        // The label explains why food is not ready yet, so it shows while burning is off and goes
        // when burning is on.
        tutorials->WaitingToCook(!enabled);
    }
}

} // namespace

TutorialStep::TutorialStep(GameConfig::TutorialStep config) : _config(std::move(config)) {
    if (!_config.Narrations.empty() && NarrativeManager::IsNotNull()) {
        _narrationList = NarrativeManager::MakeLocalizedListFromTutorialItems(_config.Narrations, NarrationTable);
        _numNarrationListItems = static_cast<int>(_narrationList->Items().size());
    }
}

void TutorialStep::Activate() {
    for (const GameConfig::TutorialAction& action : _config.StartActions) {
        HandleAction(action);
    }
    const Ref<TutorialSystem> tutorials = TutorialSystem::Instance();
    if (!_narrationList || !tutorials) {
        RequestHighlight();
        return;
    }
    // The same step object is used again when its tutorial restarts, so the count must start over.
    _currentNarrationIndex = 0;
    const TutorialSystem::ShownNarrative shown = tutorials->ShowNarrative(*_narrationList, _config.NarrationDialog);
    _narrativeDialog = shown.dialog;
    _shownList = shown.list;
    _dialogHome = shown.home;
    if (_narrativeDialog) {
        _narrativeDialog->OnNarrativeItemComplete.Subscribe(this, &TutorialStep::HandleOnNarrativeItemComplete);
    }
    // The dialog's event tells only of lines that have finished, so the first line is set up by
    // hand.
    NarrativeItemStarted();
}

void TutorialStep::Deactivate() {
    for (const GameConfig::TutorialAction& action : _config.EndActions) {
        HandleAction(action);
    }
    if (_narrativeDialog) {
        // As its continue button would, so that the dialog moves on to what comes next.
        _narrativeDialog->SetAdvance(true);
    }
    // A line still waiting its turn would otherwise begin afresh, and wait for a tap, after the step is over.
    if (NarrativeManager::IsNotNull()) {
        NarrativeManager::Instance()->EndList(_shownList);
    }
    StopListening();
    if (const Ref<TutorialSystem> tutorials = TutorialSystem::Instance()) {
        tutorials->HideHighlight();
    }
}

void TutorialStep::Abandon() {
    if (NarrativeManager::IsNotNull()) {
        NarrativeManager::Instance()->EndList(_shownList);
    }
    StopListening();
    if (const Ref<TutorialSystem> tutorials = TutorialSystem::Instance()) {
        tutorials->HideHighlight();
    }
}

// Call it after EndList, which still needs _shownList. The 0 left behind makes
// HandleOnNarrativeItemComplete ignore whatever it hears until the step is shown again.
void TutorialStep::StopListening() {
    if (_narrativeDialog) {
        _narrativeDialog->OnNarrativeItemComplete.Unsubscribe(this);
    }
    _narrativeDialog = nullptr;
    _shownList = 0;
}

void TutorialStep::NarrativeItemStarted() {
    if (!_narrativeDialog) {
        return;
    }
    // With three lines, indices 0 and 1 are not the last and index 2 is.
    const bool isLast = _currentNarrationIndex >= _numNarrationListItems - 1;
    // The list is built by the narration manager and may differ in length from the configuration;
    // a line beyond the configured ones takes the settings of the last.
    const GameConfig::TutorialStepNarration& item =
        _config.Narrations.at(std::min<std::size_t>(_currentNarrationIndex, _config.Narrations.size() - 1));
    // The last line gets a button only if configured so. Without one the background stays open to
    // input, because the player has to tap the ringed object and not the dialog.
    const bool offersContinue = !isLast || item.Continue();
    _narrativeDialog->SetShowContinueButton(offersContinue);
    _narrativeDialog->SetBlockBackgroundInput(offersContinue);
    if (isLast) {
        RequestHighlight();
    }
    // Offset from the home position and not from where the dialog is now, or the offsets of
    // successive lines would add up.
    _narrativeDialog->GetObject().SetAnchoredPosition(_dialogHome + Vec2(float(item.X), float(item.Y)));
}

void TutorialStep::HandleOnNarrativeItemComplete() {
    // The dialog may still be finishing a line of the step before, or of another narration.
    if (_shownList == 0 || NarrativeManager::Instance()->PlayingList() != _shownList) {
        return;
    }
    // After the last line the step stays active and waits for its event; only the system is told.
    if (_currentNarrationIndex >= _numNarrationListItems - 1) {
        if (const Ref<TutorialSystem> tutorials = TutorialSystem::Instance()) {
            tutorials->NarrationComplete();
        }
        return;
    }
    ++_currentNarrationIndex;
    NarrativeItemStarted();
}

void TutorialStep::RequestHighlight() const {
    if (const Ref<TutorialSystem> tutorials = TutorialSystem::Instance()) {
        // Negative scales become 0, and a horizontal scale of 0 lets the ring fit itself to the
        // object.
        tutorials->HighlightObject(_config.Highlight, std::max(_config.ScaleX, 0.0f), std::max(_config.ScaleY, 0.0f),
                                   _config.Camera);
    }
}

void TutorialStep::HandleAction(const GameConfig::TutorialAction& action) {
    const std::vector<std::string> parts = Strings::Split(action.Type, '_');
    const std::string& name = parts.front();
    if (name == "setNextCustomerOrder") {
        // The parts after the name are passed on in order: "setNextCustomerOrder_a_b" raises the
        // event with "a" and "b".
        RestaurantEvents::SetNextCustomerOrderEvent.Raise({parts.begin() + 1, parts.end()});
    } else if (name == "setMaxCustomers") {
        if (const std::optional<int> count = IntArgument(parts, 1, action.Type)) {
            RestaurantEvents::SetMaxCustomersEvent.Raise(*count);
        }
    } else if (name == "pauseGameplay") {
        RestaurantEvents::PauseEvent.Raise();
    } else if (name == "unpauseGameplay") {
        RestaurantEvents::UnpauseEvent.Raise();
    } else if (name == "enableBurning") {
        SetBurning(true);
    } else if (name == "disableBurning") {
        SetBurning(false);
    } else if (name == "enableWaitTimes") {
        *TutorialSystem::WaitTimesEnabled = true;
    } else if (name == "disableWaitTimes") {
        *TutorialSystem::WaitTimesEnabled = false;
    } else if (name == "closeTrappedPetPopup") {
        TrappedPetPopup::Hide();
    } else if (name == "showSanctuaryIntro") {
        if (const Ref<Sanctuary> sanctuary = Sanctuary::Instance()) {
            sanctuary->ShowSanctuaryIntro();
        }
    } else if (name == "showCoreLoop") {
        SanctuaryWelcomePopUp::Show();
    } else if (name == "worldmapZoomPet") {
        if (parts.size() > 1 && !parts[1].empty()) {
            WorldMapEvents::PanAndZoomToPet(parts[1]);
        } else {
            Log::Warning("Tutorial action {} needs a pet; skipped", action.Type);
        }
    } else if (name == "worldmapZoomReset") {
        WorldMapEvents::ResetPanAndZoom();
    } else if (name != "openLevelSelectMenuAndSuppressLetterPopup" && name != "openLevelStartMenu") {
        // The two names tested above are known but need nothing done here, so they pass without
        // this warning.
        Log::Warning("Tutorial action {} is unknown; skipped", action.Type);
    }
}
