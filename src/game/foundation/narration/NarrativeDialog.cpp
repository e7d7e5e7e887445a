/*
 * Types a narration line into the dialog label keystroke by keystroke and splits it into pages.
 * The typing coroutine and the player's taps meet in two flags: _completeText ends the delay
 * between letters, and _advance ends the wait after a page. BeginPage clears both, and
 * CoAwaitAdvance sets the first and waits for the second. The portrait, mood and name are settled
 * before the first letter appears.
 */
#include "game/foundation/narration/NarrativeDialog.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/foundation/narration/Keystrokes.h"
#include "game/foundation/narration/NarrativeCharacter.h"
#include "game/foundation/narration/NarrativeManager.h"

REGISTER_COMPONENT(NarrativeDialog);

using Typing::IsInvisible;
using Typing::TakeKeystroke;

namespace {

constexpr std::string_view DefaultSpeaker = "Janet";
constexpr int EllipsisDots = 3;

/// The line's own speaker, with the partner put in for `PartnerSpeaker`. A line that names nobody, as the tutorials'
/// do, stays so: it is Janet's, in the first portrait.
std::string SpeakerOf(const NarrativeItem& item) {
    if (item.Character != NarrativeDialog::PartnerSpeaker) {
        return item.Character;
    }
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // A profile without a choice and one with an empty choice count the same: both fall through to
    // the default speaker.
    if (profile && profile->TutorialCharacter() && !profile->TutorialCharacter()->empty()) {
        return *profile->TutorialCharacter();
    }
    return std::string(DefaultSpeaker);
}

} // namespace

void NarrativeDialog::Describe(Schema<NarrativeDialog>& schema) {
    schema.Field("typingDelay", &NarrativeDialog::_typingDelay);
    schema.Field("maxCharcaters", &NarrativeDialog::_maxCharcaters);
    schema.Field("popInTime", &NarrativeDialog::_popInTime);
    schema.Field("popInEase", &NarrativeDialog::_popInEase);
    schema.Field("popOutTime", &NarrativeDialog::_popOutTime);
    schema.Field("popOutEase", &NarrativeDialog::_popOutEase);
    schema.Field("showContinueButton", &NarrativeDialog::_showContinueButton);
    schema.Field("blockBackgroundInput", &NarrativeDialog::_blockBackgroundInput);
    schema.Field("nameText", &NarrativeDialog::_nameText);
    // The label and the position are used without a null check, unlike the name label and the
    // continue button, which a dialog may leave out.
    schema.Required("dialogText", &NarrativeDialog::_dialogText);
    schema.Required("characterPosition", &NarrativeDialog::_characterPosition);
    schema.Field("continueButton", &NarrativeDialog::_continueButton);
    schema.Handler("CompleteOnClick", &NarrativeDialog::CompleteOnClick);
    schema.Handler("ContinueButton", &NarrativeDialog::ContinueButton);
}

// The item is taken by value because the coroutine outlives the call, and rest is a view into this
// copy's speech. An empty speech skips the loop and waits for the player on a blank page.
Routine NarrativeDialog::DoDialog(NarrativeItem item) {
    _animating = true;
    ShowSpeaker(item);
    BeginPage("");

    // Every page begins with the tags so far, so that a style runs on over a break.
    std::string markup;
    int lettersOnPage = 0;
    for (std::string_view rest = item.Speech; !rest.empty();) {
        const std::string keystroke = TakeKeystroke(rest);
        if (IsInvisible(keystroke)) {
            markup += keystroke;
            // Tags are added at once, without a pause and without counting towards the page.
            Append(keystroke);
        } else if (keystroke == " " && lettersOnPage >= _maxCharcaters) {
            co_await CoTrailOff();
            co_await CoAwaitAdvance();
            BeginPage(markup);
            lettersOnPage = 0;
        } else {
            Append(keystroke);
            ++lettersOnPage;
            co_await CoPauseUnlessHurried();
        }
    }

    co_await CoAwaitAdvance();
    OnNarrativeItemComplete.Raise();
}

void NarrativeDialog::ResetDialog() {
    _animating = false;
    if (_portrait) {
        _portrait->GetObject().Destroy();
    }
}

void NarrativeDialog::CompleteOnClick() {
    // The first tap hurries the typing and the second moves on. CoAwaitAdvance sets _completeText
    // as well, so on a page that typed out by itself one tap is enough.
    if (_completeText) {
        _advance = true;
    } else {
        _completeText = true;
    }
}

void NarrativeDialog::SetShowContinueButton(bool show) {
    _showContinueButton = show;
    SetContinueButtonVisible(show);
}

void NarrativeDialog::SetBlockBackgroundInput(bool block) {
    _blockBackgroundInput = block;
    // The setting is stored even without a manager; PopIn applies it when the dialog is next
    // shown.
    if (NarrativeManager::IsNotNull()) {
        NarrativeManager::Instance()->UpdateBlocker();
    }
}

void NarrativeDialog::ShowSpeaker(const NarrativeItem& item) {
    // The placeholder is only hidden, not destroyed, because ReplacePortrait still reads its size.
    _characterPosition->Child(0).SetActive(false);
    const std::string speaker = SpeakerOf(item);
    if (!_portrait || _portrait->GetObject().Name() != speaker) {
        ReplacePortrait(speaker);
    }
    if (_portrait) {
        _portrait->SetSprite(item.Mood);
    }
    if (_nameText) {
        // An empty speaker is kept empty for the portrait lookup, which then gives the first
        // character, and only the label puts in the default name.
        _nameText->SetText(speaker.empty() ? DefaultSpeaker : speaker);
    }
}

void NarrativeDialog::ReplacePortrait(const std::string& character) {
    const bool isFirst = !_portrait;
    if (_portrait) {
        _portrait->GetObject().Destroy();
    }
    const Template portrait = NarrativeManager::Instance()->GetCharacter(character);
    if (!portrait) {
        return;
    }
    _portrait = portrait.Instantiate<NarrativeCharacter>(*_characterPosition);
    // The portrait takes the name that was asked for, even when the manager answered with its
    // default character. ShowSpeaker compares this name, so an unknown speaker does not get a new
    // portrait on every line.
    _portrait->GetObject().SetName(character);
    if (isFirst) {
        _portrait->GetObject().SetSize(_characterPosition->Child(0).Size());
    }
}

void NarrativeDialog::BeginPage(std::string_view markup) {
    _dialogText->SetText(markup);
    _completeText = false;
    _advance = false;
    SetContinueButtonVisible(false);
}

void NarrativeDialog::Append(std::string_view text) {
    _dialogText->SetText(_dialogText->Text() + std::string(text));
}

void NarrativeDialog::SetContinueButtonVisible(bool visible) {
    if (_continueButton) {
        _continueButton->SetActive(visible);
    }
}

Routine NarrativeDialog::CoPauseUnlessHurried() {
    const Seconds pause(_typingDelay);
    // The delay is read again at each check, so setting it to zero or less also ends a pause that
    // has begun.
    co_await Until([&] { return _completeText || _typingDelay <= 0 || pause.IsDone(); });
}

Routine NarrativeDialog::CoTrailOff() {
    for (int dot = 0; dot < EllipsisDots; ++dot) {
        // The dots keep their full delay even when the player hurries: at 0.2 seconds, three dots
        // take 0.6 seconds. Only the pause after them can be cut short.
        co_await Seconds(_typingDelay);
        Append(".");
    }
    co_await CoPauseUnlessHurried();
}

Routine NarrativeDialog::CoAwaitAdvance() {
    if (_showContinueButton) {
        SetContinueButtonVisible(true);
    }
    // From here a tap means advance, even if nobody hurried the page.
    _completeText = true;
    co_await Until([this] { return _advance; });
}
