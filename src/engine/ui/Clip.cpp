/*
 * Declares the padding and the two switches by which the painter confines child graphics.
 */
#include "engine/ui/Clip.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(Clip);

void Clip::Describe(Schema<Clip>& schema) {
    schema.Field("padding", &Clip::_padding);
    schema.Field("byShape", &Clip::_byShape);
    schema.Field("showGraphic", &Clip::_showGraphic);
}
