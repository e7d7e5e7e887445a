#pragma once

#include "engine/scene/BindableEvent.h"
#include "engine/ui/Direction.h"
#include "engine/ui/Selectable.h"

class Image;

/// A control for a number within a range. A press on its track jumps there, and the handle follows a drag.
class Slider final : public Selectable, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    Slider() : Selectable(0) {}

    float Value() const { return _value; }
    /// Keeps the value within the range, and raises `ValueChanged` when it changes.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    BindableEvent<float> ValueChanged;

private:
    void OnCreate() override;
    void ShowValue() const;
    float Fraction() const { return InverseLerp(_min, _max, _value); }
    float FractionAt(Vec2 screenPosition) const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Direction _direction = Direction::Right;
    /// A filled image, whose amount follows the value. Optional.
    Ref<Image> _fill;
    /// Travels from one end of its parent to the other. Optional.
    Ref<Object> _handle;

    /// How far from its middle the handle was grabbed, so that it does not jump under the finger.
    float _grip = 0;
};
