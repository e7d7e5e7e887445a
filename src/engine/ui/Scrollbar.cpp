/*
 * Shows a position and the share in view by anchoring a handle within its parent, and lets it be
 * dragged. Input goes through `SetValue`, which raises `ValueChanged`; `Show` stays silent, so
 * `ScrollView` can update the bar without being told to scroll.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(Scrollbar);

namespace {

/// Keeps the handle of a long list big enough to grab.
constexpr float ShortestHandle = 0.12f;

} // namespace

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("value", &Scrollbar::_value);
    schema.Field("direction", &Scrollbar::_direction);
    schema.Required("handle", &Scrollbar::_handle);
    schema.Field("onValueChanged", &Scrollbar::ValueChanged);
}

void Scrollbar::OnCreate() {
    Show(_value, _coverage);
}

void Scrollbar::SetValue(float value) {
    Show(value, _coverage);
    ValueChanged.Raise(_value);
}

void Scrollbar::Show(float value, float coverage) {
    _value = Clamp01(value);
    _coverage = coverage;
    const Rect anchors = Stretch(_direction, HandleStart(), HandleStart() + HandleLength());
    _handle->SetAnchors({anchors.min, anchors.max});
}

float Scrollbar::HandleLength() const {
    return std::clamp(_coverage, ShortestHandle, 1.0f);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (TakesInput()) {
        PlaySound();
        _grip = Canvas::FractionAlong(*_handle->Parent(), _direction, event.position) - HandleStart();
        // A press beside the handle takes it by its middle and brings it there at once.
        if (_grip < 0 || _grip > HandleLength()) {
            _grip = HandleLength() / 2;
            OnDrag(event);
        }
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The handle's start can travel only the track that its length leaves: at 0.4 with a length of
    // 0.2, the value is 0.4 / 0.8 = 0.5. A full-length handle would divide by zero.
    if (TakesInput() && HandleLength() < 1) {
        const float start = Canvas::FractionAlong(*_handle->Parent(), _direction, event.position) - _grip;
        SetValue(start / (1 - HandleLength()));
    }
}
