/*
 * Names the settings that a subclass such as `Image` takes over with `schema.Inherit<Graphic>()`.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::_color);
    schema.Field("raycastTarget", &Graphic::_raycastTarget);
    schema.Field("hitPadding", &Graphic::_hitPadding);
}
