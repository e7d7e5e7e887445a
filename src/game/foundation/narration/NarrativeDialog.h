#pragma once

#include "engine/core/Ease.h"
#include "engine/scene/Component.h"
#include "game/foundation/narration/NarrationList.h"

class Label;
class NarrativeCharacter;

/// The speech bubble beside a speaker's portrait. It types one line out letter by letter, breaks it into pages, and
/// waits for the player after each. The `NarrativeManager` makes it, pops it in and out and hands it the lines.
class NarrativeDialog final : public Component {
public:
    /// A line of this speaker is said by the partner whom the player chose, or by Janet before then.
    static constexpr std::string_view PartnerSpeaker = "Partner";

    static void Describe(Schema<NarrativeDialog>& schema);

    /// Ends when the player has advanced past the item's last page.
    Routine DoDialog(NarrativeItem item);
    /// Takes the portrait away.
    void ResetDialog();

    /// A tap on the dialog: it finishes the page that is being typed, or advances past one that is complete.
    void CompleteOnClick();
    void ContinueButton() { _advance = true; }

    /// From the first line of a narration until the dialog has gone.
    bool Animating() const { return _animating; }
    float PopInTime() const { return _popInTime; }
    float PopOutTime() const { return _popOutTime; }
    Ease PopInEase() const { return _popInEase; }
    Ease PopOutEase() const { return _popOutEase; }

    /// Seconds from one letter to the next.
    float TypingDelay() const { return _typingDelay; }
    void SetTypingDelay(float seconds) { _typingDelay = seconds; }
    /// A page ends at the first space after this many code points. Markup does not count.
    int MaxCharcaters() const { return _maxCharcaters; }
    void SetMaxCharcaters(int count) { _maxCharcaters = count; }
    bool Advance() const { return _advance; }
    void SetAdvance(bool advance) { _advance = advance; }

    bool ShowContinueButton() const { return _showContinueButton; }
    /// Also shows or hides the button at once.
    void SetShowContinueButton(bool show);
    bool BlockBackgroundInput() const { return _blockBackgroundInput; }
    /// Also has the manager update its blocker.
    void SetBlockBackgroundInput(bool block);

    /// The player has advanced past the end of an item.
    Event<> OnNarrativeItemComplete;

private:
    void ShowSpeaker(const NarrativeItem& item);
    void ReplacePortrait(const std::string& character);
    void BeginPage(std::string_view markup);
    void Append(std::string_view text);
    void SetContinueButtonVisible(bool visible);

    Routine CoPauseUnlessHurried();
    Routine CoTrailOff();
    Routine CoAwaitAdvance();

    float _typingDelay = 0.2f;
    int _maxCharcaters = 50;
    float _popInTime = 1;
    Ease _popInEase = Ease::OutBounce;
    float _popOutTime = 1;
    Ease _popOutEase = Ease::InBounce;
    bool _showContinueButton = false;
    bool _blockBackgroundInput = false;
    Ref<Label> _nameText;
    Ref<Label> _dialogText;
    /// Its first child is a placeholder, which gives the first portrait its size.
    Ref<Object> _characterPosition;
    Ref<Object> _continueButton;

    Ref<NarrativeCharacter> _portrait;
    bool _completeText = false;
    bool _advance = false;
    bool _animating = false;
};
