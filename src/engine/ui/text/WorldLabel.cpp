/*
 * Describes a world label to the schema: the fields of both bases, then its colour.
 */
#include "engine/ui/text/WorldLabel.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(WorldLabel);

void WorldLabel::Describe(Schema<WorldLabel>& schema) {
    schema.Inherit<TextBlock>();
    schema.Inherit<Renderer>();
    schema.Field("color", &WorldLabel::_color);
}
