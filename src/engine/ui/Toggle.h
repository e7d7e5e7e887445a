#pragma once

#include "engine/scene/BindableEvent.h"
#include "engine/ui/Selectable.h"

class ToggleGroup;

/// A control that a tap switches on or off. In a `ToggleGroup` it is one of a set of choices.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }
    /// Raises `ValueChanged` when this changes anything; the rest of the group has been switched off by then.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    BindableEvent<bool> ValueChanged;

private:
    void OnCreate() override;
    void ShowState() const;

    bool _isOn = false;
    /// Active only while the toggle is on, or off. Both are optional.
    Ref<Object> _onMark;
    Ref<Object> _offMark;
    Ref<ToggleGroup> _group;
};
