/*
 * Registers the marker component; its behaviour sits inline in the header.
 */
#include "game/sanctuary/pets/SanctuaryPetAvailableInteractionEffect.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SanctuaryPetAvailableInteractionEffect);
