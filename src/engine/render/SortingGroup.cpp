/*
 * Registers the component, whose own work is keeping the roster of enabled groups.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SortingGroup);
