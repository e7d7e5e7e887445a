#pragma once

#include "engine/scene/BindableEvent.h"
#include "engine/ui/Selectable.h"

#include <string>

class Label;
struct Keystroke;

/// One line of text that the player edits. A tap begins the editing; Enter, the back key, a tap elsewhere or the
/// field's going away ends it, and what was typed is kept in every case. What is typed is never read as markup.
class InputField final : public Selectable, public PointerClickHandler, public SelectionHandler {
public:
    static void Describe(Schema<InputField>& schema);

    InputField() : Selectable(0) {}

    /// Always valid UTF-8 without control characters.
    const std::string& Text() const { return _text; }
    /// Keeps only what the player could have typed, and puts the caret at the end.
    void SetText(std::string_view text);

    bool IsEditing() const { return _editing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    BindableEvent<> EditingBegan;
    /// Also raised for a change made by `SetText`.
    BindableEvent<std::string> ValueChanged;
    BindableEvent<std::string> EditingEnded;

private:
    enum class Accepts { Anything, Integer };

    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDeselect() override { EndEditing(); }

    void Apply(const Keystroke& keystroke);
    /// Puts what is acceptable of `typed` in the place of `count` characters, and the caret after it.
    void Replace(std::size_t first, std::size_t count, std::string_view typed);
    bool CanInsert(char32_t codePoint, std::u32string_view text, std::size_t place) const;
    void MoveCaret(std::size_t place);
    std::size_t PlaceAt(Vec2 screenPosition) const;
    /// In the label's space.
    float XOf(std::size_t place) const;
    void Show();
    void Scroll();

    std::string _text;
    /// In code points; 0 for no limit.
    int _characterLimit = 0;
    Accepts _accepts = Accepts::Anything;
    /// Fills a parent that clips it, and slides sideways to keep the caret in view.
    Ref<Label> _label;
    /// A child of the label.
    Ref<Object> _caret;
    /// Active while there is no text and no editing. Optional.
    Ref<Object> _placeholder;

    bool _editing = false;
    /// The number of code points before the caret.
    std::size_t _place = 0;
    double _caretMovedAt = 0;
};
