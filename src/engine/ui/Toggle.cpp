/*
 * Holds an on or off state and keeps its marks, its group and its listeners in step with it. Taps,
 * code and the group itself all change it through `SetOn`.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Schema.h"
#include "engine/ui/ToggleGroup.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("isOn", &Toggle::_isOn);
    schema.Field("onMark", &Toggle::_onMark);
    schema.Field("offMark", &Toggle::_offMark);
    schema.Field("group", &Toggle::_group);
    schema.Field("onValueChanged", &Toggle::ValueChanged);
}

void Toggle::OnCreate() {
    ShowState();
    // If several toggles of a group start on, each one created switches off the one before, and
    // the last stays on.
    if (_isOn && _group) {
        _group->Choose(this);
    }
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) {
        return;
    }
    _isOn = on;
    ShowState();
    if (on && _group) {
        _group->Choose(this);
    }
    ValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (TakesInput()) {
        PlaySound();
        const bool mustStayOn = _group && !_group->AllowsNone();
        // When the group needs a choice, tapping the toggle that is on asks for on again, and
        // `SetOn` returns early.
        SetOn(!_isOn || mustStayOn);
    }
}

void Toggle::ShowState() const {
    if (_onMark) {
        _onMark->SetActive(_isOn);
    }
    if (_offMark) {
        _offMark->SetActive(!_isOn);
    }
}
