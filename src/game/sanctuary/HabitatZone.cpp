/*
 * Ties the zone's habitat to the required scene field "houseId".
 */
#include "game/sanctuary/HabitatZone.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(HabitatZone);

void HabitatZone::Describe(Schema<HabitatZone>& schema) {
    schema.Required("houseId", &HabitatZone::_houseId);
}
