/*
 * Fills the spot from its scene fields and, in Init, turns its availability on from the habitat's
 * state.
 */
#include "game/sanctuary/HammerSpot.h"

#include "engine/scene/Schema.h"
#include "game/sanctuary/Habitat.h"

REGISTER_COMPONENT(HammerSpot);

void HammerSpot::Describe(Schema<HammerSpot>& schema) {
    schema.Required("hammerAnim", &HammerSpot::_hammerAnim);
    schema.Required("upgradeNeeded", &HammerSpot::_upgradeNeeded);
    schema.Required("habitat", &HammerSpot::_habitat);
    schema.Field("flip", &HammerSpot::_flip);
}

void HammerSpot::Init() {
    // Without a habitat the spot stays unavailable.
    if (!_available && _habitat && _habitat->IsRenovated(_upgradeNeeded)) {
        _available = true;
    }
}
