#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/narration/NarrationList.h"

#include <deque>

class NarrativeDialog;

namespace GameConfig {
struct Narration;
struct TutorialStepNarration;
} // namespace GameConfig

/// Tells the story: it owns the one `NarrativeDialog`, and plays the narrations that are queued on it in turn.
class NarrativeManager final : public Singleton<NarrativeManager> {
public:
    static void Describe(Schema<NarrativeManager>& schema);

    /// The records' own speakers, moods and words.
    static NarrationList MakeListFromItems(const std::vector<GameConfig::Narration>& items);
    /// A line for each key of the table that begins with the record's key. "{0}" in it is the player's nickname.
    static NarrationList MakeLocalizedListFromItem(const GameConfig::Narration& item, std::string_view table);
    /// The same, of the first record only.
    static NarrationList MakeLocalizedListFromItems(const std::vector<GameConfig::Narration>& items,
                                                    std::string_view table);
    /// These lines name no speaker, so the default one says them.
    static NarrationList MakeLocalizedListFromTutorialItems(const std::vector<GameConfig::TutorialStepNarration>& items,
                                                            std::string_view table);

    /// Makes the dialog, inactive, from this template, unless the current one has the template's name. A line that is
    /// being told ends with the old dialog; the rest of its narration and the queue go on in the new one.
    void SetupNarration(const Template& dialog);
    /// Also puts the dialog at that anchored position.
    void SetupNarration(const Template& dialog, float x, float y);

    /// Plays the list after those that are already queued. `onComplete` is called once its dialog has gone. Answers
    /// the list's number, which `PlayingList` gives while its lines are told.
    int DoNarrativeQueue(NarrationList list, Callback<> onComplete = {});

    /// Drops that list, and closes the dialog at once when it is being told; the lists after it go on. Its completion
    /// is not called.
    void EndList(int number);

    /// The portrait template of that name; the first one for no name, and with a warning for an unknown name; none if
    /// there is none.
    Template GetCharacter(std::string_view name) const;
    /// Shows the blocker exactly when the current dialog blocks background input.
    void UpdateBlocker();

    /// Until the queue is empty.
    bool InProgress() const { return _inProgress; }
    /// The number of the list whose lines are being told; 0 between lists. A dialog's item-complete event belongs to
    /// this list.
    int PlayingList() const { return _playingList; }
    const std::vector<Template>& Characters() const { return _characters; }
    Ref<Object> Blocker() const { return _blocker; }
    Ref<NarrativeDialog> Dialog() const { return _dialog; }
    const Template& DefaultDialog() const { return _defaultDialog; }

private:
    struct NarrationListReference {
        NarrationList list;
        Callback<> onComplete;
        int number = 0;
    };

    Routine CoPlayQueue();
    Routine CoPlay(NarrationList list);
    void PopIn();
    void HandleBlockerTap();

    Template _defaultDialog;
    Ref<Object> _blocker;
    std::vector<Template> _characters;

    Ref<NarrativeDialog> _dialog;
    bool _inProgress = false;
    int _lastListNumber = 0;
    int _playingList = 0;
    std::deque<NarrationListReference> _queue;
    RoutineHandle _player;
};
