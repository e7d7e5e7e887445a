#pragma once

#include "engine/scene/BindableEvent.h"
#include "engine/ui/Direction.h"
#include "engine/ui/Selectable.h"

/// Shows which part of a `ScrollView` is in view, and scrolls it when dragged or set.
class Scrollbar final : public Selectable, public DragHandler {
public:
    static void Describe(Schema<Scrollbar>& schema);

    Scrollbar() : Selectable(0) {}

    /// From 0 at the left or bottom to 1 at the right or top, with the usual directions.
    float Value() const { return _value; }
    /// Always raises `ValueChanged`, since what the value stands for may have changed even if the number has not.
    void SetValue(float value);
    /// Moves the handle and raises nothing. `coverage` is the part of the whole that is in view.
    void Show(float value, float coverage);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    BindableEvent<float> ValueChanged;

private:
    void OnCreate() override;
    float HandleLength() const;
    float HandleStart() const { return _value * (1 - HandleLength()); }

    float _value = 0;
    float _coverage = 0.2f;
    Direction _direction = Direction::Up;
    /// Stretched over a part of its parent.
    Ref<Object> _handle;

    /// How far from its start the handle is held, as a fraction of the track.
    float _grip = 0;
};
