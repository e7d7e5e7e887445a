/*
 * Gives every object in the list the same active state, whatever state each had before; an empty
 * list changes nothing.
 */
#include "game/foundation/widgets/OptionsHelper.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(OptionsHelper);

void OptionsHelper::Describe(Schema<OptionsHelper>& schema) {
    schema.Field("options", &OptionsHelper::_options);
    schema.Handler("SetItemsActive", &OptionsHelper::SetItemsActive);
}

void OptionsHelper::SetItemsActive(bool active) {
    for (const Ref<Object>& option : _options) {
        option->SetActive(active);
    }
}
