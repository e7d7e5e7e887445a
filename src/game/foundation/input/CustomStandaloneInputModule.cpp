/*
 * Passes on what the event system reports and keeps no state of its own.
 */
#include "game/foundation/input/CustomStandaloneInputModule.h"

#include "engine/input/EventSystem.h"

Ref<Object> CustomStandaloneInputModule::GetHovered() {
    return EventSystem::Hovered();
}

std::vector<Ref<Object>> CustomStandaloneInputModule::GetAllHovered() {
    std::vector<Ref<Object>> hovered;
    // The walk ends at the object without a parent, so the innermost comes first: button, panel,
    // canvas. With nothing hovered the list is empty.
    for (Ref<Object> object = GetHovered(); object; object = object->Parent()) {
        hovered.push_back(object);
    }
    return hovered;
}

Ref<Object> CustomStandaloneInputModule::GetLastPointerPress() {
    return EventSystem::LastPressed();
}

Ref<Object> CustomStandaloneInputModule::GetPointerPress() {
    return EventSystem::Pressed();
}
