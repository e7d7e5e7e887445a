/*
 * Converts between a number in a range and a position along a track. Presses and drags go through
 * `SetValue` as code does, so all of them are clamped, shown and announced alike. `OnPointerDown`
 * sets `_grip` before it passes a press on to `OnDrag`, which subtracts it.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("value", &Slider::_value);
    schema.Field("min", &Slider::_min);
    schema.Field("max", &Slider::_max);
    schema.Field("direction", &Slider::_direction);
    schema.Field("fill", &Slider::_fill);
    schema.Field("handle", &Slider::_handle);
    schema.Field("onValueChanged", &Slider::ValueChanged);
}

void Slider::OnCreate() {
    ShowValue();
}

void Slider::SetValue(float value) {
    value = std::max(_min, std::min(value, _max));
    if (value != _value) {
        // Stored before the event is raised, so a listener that reads `Value` or sets the same
        // number again finds nothing left to change.
        _value = value;
        ShowValue();
        ValueChanged.Raise(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (TakesInput()) {
        PlaySound();
        const bool onHandle = _handle && _handle->LocalRect().Contains(Canvas::ScreenToLocal(*_handle, event.position));
        // With the value at 0.5 and a press on the handle at 0.53, the grip is 0.03, and a drag to
        // 0.63 gives 0.6. Off the handle it must be 0 for the jump to land under the finger.
        _grip = onHandle ? FractionAt(event.position) - Fraction() : 0;
        if (!onHandle) {
            OnDrag(event);
        }
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (TakesInput()) {
        SetValue(Lerp(_min, _max, FractionAt(event.position) - _grip));
    }
}

float Slider::FractionAt(Vec2 screenPosition) const {
    // The handle's anchors are fractions of its parent, so that is the track to measure along.
    return Canvas::FractionAlong(_handle ? *_handle->Parent() : GetObject(), _direction, screenPosition);
}

void Slider::ShowValue() const {
    if (_fill) {
        _fill->SetFillAmount(Fraction());
    }
    if (_handle) {
        // Both anchors get the same point, so the handle moves without being stretched.
        const Vec2 anchor = Stretch(_direction, Fraction(), Fraction()).Centre();
        _handle->SetAnchors({anchor, anchor});
    }
}
