#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "game/data/config/records/Tutorial.h"
#include "game/foundation/narration/NarrationList.h"

#include <optional>

class NarrativeDialog;

/// One step of a running tutorial: its actions, its narration and its highlight. It ends when its event arrives.
class TutorialStep final : public Owner {
public:
    /// The narration is localized here, once.
    explicit TutorialStep(GameConfig::TutorialStep config);

    const GameConfig::TutorialStep& Config() const { return _config; }
    bool IsEventForStep(const std::string& event) const { return event == _config.Event; }
    int NumNarrationListItems() const { return _numNarrationListItems; }
    int CurrentNarrationIndex() const { return _currentNarrationIndex; }

    void Activate();
    void Deactivate();
    void HandleAction(const GameConfig::TutorialAction& action);
    void NarrativeItemStarted();
    void HandleOnNarrativeItemComplete();
    /// Leaves without its end actions: its narration and highlight go.
    void Abandon();

private:
    void RequestHighlight() const;
    void StopListening();

    GameConfig::TutorialStep _config;
    std::optional<NarrationList> _narrationList;
    int _currentNarrationIndex = 0;
    int _numNarrationListItems = 0;
    Ref<NarrativeDialog> _narrativeDialog;
    /// The narration manager's number for the list as this step showed it; lines of other lists are not this step's.
    int _shownList = 0;
    Vec2 _dialogHome{0};
};
