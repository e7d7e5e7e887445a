/*
 * Rolls the number in a label towards a target, one step per frame. The label's text is the only
 * record of the number shown, so it is parsed back each time, and text written by others must keep
 * the same prefix and suffix.
 */
#include "game/foundation/widgets/TextValueUpdater.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"

REGISTER_COMPONENT(TextValueUpdater);

namespace {

/// The larger steps end in 1, so that every digit is seen to roll.
int StepFor(std::int64_t gap) {
    // A gap of 1,500 shrinks by 101 five times to 995, then by 11 to 93, then by 1. A step is
    // never larger than the gap, so the target is not overshot.
    if (gap > 1000) {
        return 101;
    }
    return gap > 100 ? 11 : 1;
}

std::string Without(const std::string& text, std::string_view part) {
    return part.empty() ? text : Strings::Replace(text, part, "");
}

} // namespace

void TextValueUpdater::Describe(Schema<TextValueUpdater>& schema) {
    schema.Field("prefix", &TextValueUpdater::_prefix);
    schema.Field("suffix", &TextValueUpdater::_suffix);
}

void TextValueUpdater::SetTargetValue(int value) {
    _targetValue = value;
    TargetValueChangedEvent.Raise(value);
}

void TextValueUpdater::SetValue(int value) {
    // Listeners are told before the label changes, so they still find the old text there.
    SetTargetValue(value);
    TextField().SetText(FormattedText(value));
}

int TextValueUpdater::GetTempValue() const {
    return Strings::ParseInt(Without(Without(TextField().Text(), _prefix), _suffix));
}

std::string TextValueUpdater::FormattedText(int value) const {
    return fmt::format("{}{}{}", _prefix, value, _suffix);
}

void TextValueUpdater::OnUpdate() {
    const int shown = GetTempValue();
    // Widened before subtracting, because the difference of two ints can exceed an int:
    // 2,000,000,000 and -2,000,000,000 lie 4,000,000,000 apart.
    if (const std::int64_t gap = std::int64_t{_targetValue} - shown; gap != 0) {
        TextField().SetText(FormattedText(gap > 0 ? shown + StepFor(gap) : shown - StepFor(-gap)));
    }
}

Label& TextValueUpdater::TextField() const {
    return *GetComponent<Label>();
}

void TextValueUpdater::Reframe(std::string& affix, std::string text) {
    // The number must be read while the old affix is still set, since that is what gets stripped
    // from the text.
    const int shown = GetTempValue();
    affix = std::move(text);
    TextField().SetText(FormattedText(shown));
}
