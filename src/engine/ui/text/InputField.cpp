/*
 * Edits one line of text from keystrokes and taps, and keeps label, caret and placeholder in step
 * with it. Changes to the text go through Replace, which filters what is typed and ends in
 * MoveCaret; that limits the place, restarts the blinking and calls Show, which updates the label
 * before measuring and scrolling it. Places are counted in code points, while the text is stored
 * as UTF-8.
 */
#include "engine/ui/text/InputField.h"

#include "engine/core/Time.h"
#include "engine/core/Unicode.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"

#include <numeric>

REGISTER_COMPONENT(InputField);

namespace {

constexpr double BlinkSeconds = 1;
/// The room kept between the caret and the edge at which the text is clipped.
constexpr float CaretMargin = 4;

} // namespace

void InputField::Describe(Schema<InputField>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("text", &InputField::_text);
    schema.Field("characterLimit", &InputField::_characterLimit);
    schema.Field("accepts", &InputField::_accepts);
    schema.Required("label", &InputField::_label);
    schema.Required("caret", &InputField::_caret);
    schema.Field("placeholder", &InputField::_placeholder);
    schema.Field("onBeginEdit", &InputField::EditingBegan);
    schema.Field("onValueChanged", &InputField::ValueChanged);
    schema.Field("onEndEdit", &InputField::EditingEnded);
    schema.Handler("BeginEditing", &InputField::BeginEditing);
}

void InputField::OnCreate() {
    // XOf counts places along a single line, so the label must neither wrap nor take typed
    // characters for tags.
    TextStyle style = _label->Style();
    style.richText = false;
    style.wrap = false;
    style.minFontSize = 0;
    _label->SetStyle(style);
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Without this, text entry would stay switched on for a field that is gone.
    EndEditing();
}

void InputField::SetText(std::string_view text) {
    Replace(0, std::u32string::npos, text);
}

void InputField::BeginEditing() {
    if (_editing || !TakesInput()) {
        return;
    }
    // `_editing` is still false here, so an OnDeselect that reached this field during the call
    // would end nothing.
    EventSystem::Select(GetObject());
    _editing = true;
    Input::SetTextEntry(true);
    MoveCaret(Unicode::Length(_text));
    EditingBegan.Raise();
}

void InputField::EndEditing() {
    // The flag falls first: giving up the selection below can call this again through OnDeselect,
    // and that call must return at once so that the event is raised a single time.
    if (!std::exchange(_editing, false)) {
        return;
    }
    Input::SetTextEntry(false);
    // When another object has taken the selection, it keeps it.
    if (EventSystem::Selected().Get() == &GetObject()) {
        EventSystem::Select(nullptr);
    }
    Show();
    EditingEnded.Raise(_text);
}

/// The first tap leaves the caret at the end, where a name is most often changed; later ones place it.
void InputField::OnPointerClick(const PointerEvent& event) {
    if (_editing) {
        MoveCaret(PlaceAt(event.position));
    } else if (TakesInput()) {
        PlaySound();
        BeginEditing();
    }
}

void InputField::OnUpdate() {
    if (_editing && !TakesInput()) {
        EndEditing();
    }
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Asked for each keystroke, because Enter or Escape may end the editing halfway through
        // the list; the rest is then ignored.
        if (_editing) {
            Apply(keystroke);
        }
    }
    if (_editing) {
        // The caret shows for the first half second after each move and hides for the next, so it
        // stays visible during steady typing.
        _caret->SetActive(std::fmod(Time::RealNow() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2);
    }
}

void InputField::Apply(const Keystroke& keystroke) {
    // At the start of the text this makes Backspace remove 0 characters instead of wrapping below
    // zero.
    const std::size_t previous = _place > 0 ? _place - 1 : 0;
    switch (keystroke.key) {
    case Key::None: Replace(_place, 0, keystroke.text); break;
    case Key::Backspace: Replace(previous, _place - previous, {}); break;
    case Key::Delete: Replace(_place, 1, {}); break;
    case Key::Left: MoveCaret(previous); break;
    case Key::Right: MoveCaret(_place + 1); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(Unicode::Length(_text)); break;
    case Key::Enter:
    case Key::Escape: EndEditing(); break;
    default: break;
    }
}

// `first` must not lie beyond the end, or `erase` throws; a `count` that is too large is cut
// short. Characters are tested one by one against the text so far: with a limit of 5, typing "xyz"
// after the "a" of "abc" gives "axybc", with the caret at 3.
void InputField::Replace(std::size_t first, std::size_t count, std::string_view typed) {
    std::u32string edited = Unicode::Decode(_text).erase(first, count);
    std::size_t place = first;
    for (const char32_t codePoint : Unicode::Decode(typed)) {
        if (CanInsert(codePoint, edited, place)) {
            edited.insert(place++, 1, codePoint);
        }
    }
    const std::string before = std::exchange(_text, Unicode::Encode(edited));
    MoveCaret(place);
    if (_text != before) {
        ValueChanged.Raise(_text);
    }
}

bool InputField::CanInsert(char32_t codePoint, std::u32string_view text, std::size_t place) const {
    if (_characterLimit > 0 && std::ssize(text) >= _characterLimit) {
        return false;
    }
    if (_accepts == Accepts::Integer) {
        // Nothing may go in front of a minus sign, and a minus only at the very front. So "12" can
        // become "-12", but not "3-12". A lone "-" and an empty text are possible, so listeners
        // must expect them.
        const bool beforeSign = place == 0 && text.starts_with(U'-');
        return !beforeSign && ((codePoint >= U'0' && codePoint <= U'9') || (codePoint == U'-' && place == 0));
    }
    return !Unicode::IsControl(codePoint);
}

void InputField::MoveCaret(std::size_t place) {
    _place = std::min(place, Unicode::Length(_text));
    _caretMovedAt = Time::RealNow();
    Show();
}

std::size_t InputField::PlaceAt(Vec2 screenPosition) const {
    const float x = Canvas::ScreenToLocal(_label->GetObject(), screenPosition).x;
    const std::size_t length = Unicode::Length(_text);
    std::size_t place = 0;
    // A tap goes to the nearer side of a character: between 10 and 20, an x of 14 lands before it
    // and 16 after it.
    while (place < length && x > std::midpoint(XOf(place), XOf(place + 1))) {
        ++place;
    }
    return place;
}

float InputField::XOf(std::size_t place) const {
    const Rect& box = _label->GetObject().LocalRect();
    // Negative when the text is wider than its box; text that is not aligned left then starts
    // outside the box, which Scroll allows for.
    const float spare = box.Width() - _label->PreferredSize().x;
    return box.min.x + spare * FractionOf(_label->Style().align).x + _label->Arranged().Advance(place);
}

void InputField::Show() {
    _label->SetText(_text);
    if (_placeholder) {
        _placeholder->SetActive(_text.empty() && !_editing);
    }
    _caret->SetActive(_editing);
    _caret->SetLocalPosition(Vec2(XOf(_place), _caret->LocalPosition().y));
    Scroll();
}

/// Slides the label as little as will show the caret, or the start of the text when nobody is editing it.
void InputField::Scroll() {
    Object& label = _label->GetObject();
    const float left = label.LocalRect().min.x + CaretMargin;
    const float right = label.LocalRect().max.x - CaretMargin;
    // How far the label may shift before blank space opens at the end of the text. As this is at
    // most 0 and `furthestRight` at least 0, the clamp below has valid bounds.
    const float furthestLeft = std::min(right - XOf(Unicode::Length(_text)), 0.0f);
    const float furthestRight = std::max(left - XOf(0), 0.0f);
    const float focus = XOf(_editing ? _place : 0);

    float shift = std::clamp(label.AnchoredPosition().x, furthestLeft, furthestRight);
    // With a box from 0 to 200 and left-aligned text 300 wide, a caret at the end shifts the label
    // to 196 - 300 = -104. Moving it back to 150 changes nothing, and at 50 the shift becomes 4 -
    // 50 = -46.
    shift = std::max(std::min(shift, right - focus), left - focus);
    label.SetAnchoredPosition({shift, label.AnchoredPosition().y});
}
