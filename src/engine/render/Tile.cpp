/*
 * Registers the tile as a data asset with its sprite as a field.
 */
#include "engine/render/Tile.h"

#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(Tile);

void Tile::Describe(Schema<Tile>& schema) {
    schema.Field("sprite", &Tile::_sprite);
}
