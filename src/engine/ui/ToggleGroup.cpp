/*
 * Remembers the toggle last switched on, and switches it off when another takes its place.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Toggle.h"

#include <utility>

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowsNone", &ToggleGroup::_allowsNone);
}

Ref<Toggle> ToggleGroup::Chosen() const {
    // `_latest` is kept when its toggle is switched off, so its state must be checked too.
    return _latest && _latest->IsOn() ? _latest : nullptr;
}

void ToggleGroup::Choose(Ref<Toggle> toggle) {
    if (const Ref<Toggle> previous = std::exchange(_latest, toggle); previous && previous != toggle) {
        previous->SetOn(false);
    }
}
