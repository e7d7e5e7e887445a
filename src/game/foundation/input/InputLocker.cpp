/*
 * Locks input by disabling the whole event system, so a single Unlock ends any number of Lock
 * calls.
 */
#include "game/foundation/input/InputLocker.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(InputLocker);

void InputLocker::Describe(Schema<InputLocker>& schema) {
    schema.Required("eventSystem", &InputLocker::_eventSystem);
}

void InputLocker::SetState(LockState state) {
    _state = state;
    _eventSystem->SetEnabled(!IsLocked());
}
