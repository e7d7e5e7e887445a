/*
 * Instantiates the template under its object on enable, or does nothing when no template is set.
 */
#include "game/frontend/effects/SpawnEffect.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SpawnEffect);

void SpawnEffect::Describe(Schema<SpawnEffect>& schema) {
    schema.Field("template", &SpawnEffect::_template);
    schema.Field("offset", &SpawnEffect::_offset);
}

void SpawnEffect::OnEnable() {
    if (_template) {
        const Ref<Object> copy = _template.Instantiate(GetObject());
        // Set after the copy has its parent, as the offset is a world position.
        copy->SetPosition(_offset);
        copy->SetLocalRotation(0);
    }
}
