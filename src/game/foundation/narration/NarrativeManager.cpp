/*
 * Builds lists of narration lines from config records and plays the queued lists one after another
 * on a single dialog. DoNarrativeQueue adds a list and starts the CoPlayQueue coroutine if none is
 * running; that coroutine takes lists from the front and has CoPlay show each. _inProgress covers
 * the whole run, while _playingList names the current list and is 0 between lists. EndList can
 * break into a run, so it has to restore by hand what CoPlayQueue would otherwise clean up.
 */
#include "game/foundation/narration/NarrativeManager.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Format.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Markup.h"
#include "game/data/config/records/Story.h"
#include "game/data/config/records/Tutorial.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeCharacter.h"
#include "game/foundation/narration/NarrativeDialog.h"

REGISTER_COMPONENT(NarrativeManager);

namespace {

/// The player typed the nickname, so it may not be read as markup.
std::string WithNickname(const std::string& speech) {
    // Speech without the placeholder never reaches Format, so other braces in it stay as they are.
    if (speech.find("{0}") == std::string::npos) {
        return speech;
    }
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    const std::string nickname = profile ? profile->AvatarDataInfo().NickName.value_or("") : "";
    return Format(speech, Markup::Escape(nickname));
}

} // namespace

void NarrativeManager::Describe(Schema<NarrativeManager>& schema) {
    schema.Required("defaultDialog", &NarrativeManager::_defaultDialog);
    schema.Required("blocker", &NarrativeManager::_blocker);
    schema.Field("characters", &NarrativeManager::_characters);
    schema.Handler("HandleBlockerTap", &NarrativeManager::HandleBlockerTap);
}

NarrationList NarrativeManager::MakeListFromItems(const std::vector<GameConfig::Narration>& items) {
    NarrationList list;
    for (const GameConfig::Narration& item : items) {
        list.Add({item.Character, item.Mood, item.Speech});
    }
    return list;
}

NarrationList NarrativeManager::MakeLocalizedListFromItem(const GameConfig::Narration& item, std::string_view table) {
    const LocalizationManager& texts = *LocalizationManager::Instance();
    NarrationList list;
    // Speaker and mood are looked up by each line's key, not taken from the record. When the
    // lookup finds no keys, the list is empty.
    for (const std::string& key : texts.GetNarration(item.Key, table).value_or(std::vector<std::string>())) {
        list.Add({texts.GetLocalizedCharacter(key), texts.GetLocalizedMood(key),
                  WithNickname(texts.GetLocalization(key, table))});
    }
    return list;
}

NarrationList NarrativeManager::MakeLocalizedListFromItems(const std::vector<GameConfig::Narration>& items,
                                                           std::string_view table) {
    return items.empty() ? NarrationList() : MakeLocalizedListFromItem(items.front(), table);
}

NarrationList
NarrativeManager::MakeLocalizedListFromTutorialItems(const std::vector<GameConfig::TutorialStepNarration>& items,
                                                     std::string_view table) {
    NarrationList list;
    for (const GameConfig::TutorialStepNarration& item : items) {
        // Here the record's speech is a localization key. The nickname is not put in, so a
        // placeholder would stay in the text.
        list.Add({"", item.Mood, LocalizationManager::Instance()->GetLocalization(item.Speech, table)});
    }
    return list;
}

void NarrativeManager::SetupNarration(const Template& dialog) {
    // A dialog of the same name is kept with its state, so setting up the same template again does
    // not interrupt a line.
    if (_dialog && _dialog->GetObject().Name() == dialog.Prototype().Name()) {
        return;
    }
    if (_dialog) {
        _dialog->GetObject().Destroy();
    }
    _dialog = dialog.Instantiate<NarrativeDialog>(GetObject());
    // CoPlay takes an inactive dialog as the sign that it was replaced and still has to pop in.
    _dialog->GetObject().SetActive(false);
}

void NarrativeManager::SetupNarration(const Template& dialog, float x, float y) {
    SetupNarration(dialog);
    // The position is applied even when the current dialog was kept.
    _dialog->GetObject().SetAnchoredPosition({x, y});
}

int NarrativeManager::DoNarrativeQueue(NarrationList list, Callback<> onComplete) {
    // Numbers start at 1, which leaves 0 free to mean that no list is playing.
    const int number = ++_lastListNumber;
    _queue.push_back({std::move(list), std::move(onComplete), number});
    if (!_inProgress) {
        _player = StartRoutine(CoPlayQueue());
    }
    return number;
}

void NarrativeManager::EndList(int number) {
    // A list that is being played has already left the queue, so this drops only waiting ones; the
    // playing one is handled below.
    std::erase_if(_queue, [number](const NarrationListReference& each) { return each.number == number; });
    // Between lists _playingList is 0, so without the test for 0 a call with that number would
    // stop the player then.
    if (number == 0 || number != _playingList) {
        return;
    }
    _player.Stop();
    _playingList = 0;
    _inProgress = false;
    // A pop-in or pop-out may still be running and would go on changing the scale.
    Tween::KillAll(_dialog->GetObject());
    _dialog->GetObject().SetActive(false);
    _blocker->SetActive(false);
    _dialog->ResetDialog();
    // The stopped coroutine cannot go on to the next list, so a new one takes over the rest of the
    // queue.
    if (!_queue.empty()) {
        _player = StartRoutine(CoPlayQueue());
    }
}

Template NarrativeManager::GetCharacter(std::string_view name) const {
    if (_characters.empty()) {
        Log::Warning("No Characters Defined In Narartive Manager");
        return {};
    }
    // Nobody named is no mistake: the tutorials' lines are the first character's.
    if (name.empty()) {
        return _characters.front();
    }
    for (const Template& character : _characters) {
        // The name is read from the prototype, so no character has to be instantiated for the
        // search.
        if (character.Prototype().GetComponent<NarrativeCharacter>()->CharacterName() == name) {
            return character;
        }
    }
    Log::Warning("No Character Named {} Found In Manager Returning Default", name);
    return _characters.front();
}

void NarrativeManager::UpdateBlocker() {
    _blocker->SetActive(_dialog && _dialog->BlockBackgroundInput());
}

Routine NarrativeManager::CoPlayQueue() {
    _inProgress = true;
    if (!_dialog) {
        SetupNarration(_defaultDialog);
    }
    while (!_queue.empty()) {
        const NarrationListReference next = std::move(_queue.front());
        _queue.pop_front();
        _playingList = next.number;
        co_await CoPlay(next.list);
        // Cleared before onComplete runs, so a callback that ends its own list by number does not
        // stop the coroutine it is called from.
        _playingList = 0;

        _dialog->GetObject().SetActive(false);
        _blocker->SetActive(false);
        _dialog->ResetDialog();
        // _inProgress is still true here, so a list queued by the callback is only appended, and
        // this loop picks it up.
        next.onComplete();
        co_await EndOfFrame();
    }
    _inProgress = false;
}

/// The dialog may be replaced during any wait here, and a new one is inactive.
Routine NarrativeManager::CoPlay(NarrationList list) {
    PopIn();
    for (const NarrativeItem& item : list.Items()) {
        if (!_dialog->GetObject().IsActive()) {
            PopIn();
        }
        // The line runs on the dialog and not on the manager, so it ends with a dialog that is
        // destroyed, and the loop goes on with the next item.
        co_await _dialog->StartRoutine(_dialog->DoDialog(item));
    }
    // A replacement that has not popped in yet is inactive and has nothing to pop out. Otherwise
    // the pop-in is killed first, since a short or empty list can end before it does, and both
    // tweens change the scale.
    if (Object& dialog = _dialog->GetObject(); dialog.IsActive()) {
        Tween::KillAll(dialog);
        co_await Tween::Scale(dialog, 0, _dialog->PopOutTime()).SetEase(_dialog->PopOutEase());
    }
}

void NarrativeManager::PopIn() {
    Object& dialog = _dialog->GetObject();
    dialog.SetActive(true);
    UpdateBlocker();
    dialog.SetLocalScale(0);
    // Nobody waits for this tween, so the first line starts typing while the dialog is still
    // growing.
    Tween::Scale(dialog, 1, _dialog->PopInTime()).SetEase(_dialog->PopInEase());
}

/// With the rest of the screen out of reach, a tap anywhere is meant for the dialog.
void NarrativeManager::HandleBlockerTap() {
    if (_dialog) {
        _dialog->CompleteOnClick();
    }
}
