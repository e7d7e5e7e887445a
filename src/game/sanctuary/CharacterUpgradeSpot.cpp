/*
 * Opens a spot once its habitat reports the needed renovation as collected; the result is latched,
 * so later Init calls skip the check.
 */
#include "game/sanctuary/CharacterUpgradeSpot.h"

#include "engine/scene/Schema.h"
#include "game/sanctuary/Habitat.h"

REGISTER_COMPONENT(CharacterUpgradeSpot);

void CharacterUpgradeSpot::Describe(Schema<CharacterUpgradeSpot>& schema) {
    schema.Required("upgradeNeeded", &CharacterUpgradeSpot::_upgradeNeeded);
    schema.Required("habitat", &CharacterUpgradeSpot::_habitat);
}

void CharacterUpgradeSpot::Init() {
    if (!_available && _habitat && _habitat->IsRenovated(_upgradeNeeded)) {
        _available = true;
    }
}
