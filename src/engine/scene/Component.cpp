/*
 * Ties a component's own calls to the lifecycle: a changed flag goes through `Lifecycle::Refresh`,
 * and removal runs the last hooks before the component leaves its object.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/TypeInfo.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInTree()) {
        Log::Error("{} cannot start a routine, because \"{}\" is inactive", _type->name, _object->Path());
        return {};
    }
    return Routines::Start(*this, std::move(routine));
}

void Component::Remove() {
    if (_ended) {
        return;
    }
    Lifecycle::Destroy(*this);
    Retire();

    auto& siblings = _object->_components;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // A hook of this very component may be the caller, so its memory has to last until the frame
    // ends.
    Lifecycle::ReleaseAtFrameEnd(std::move(*place));
    siblings.erase(place);
}
