/*
 * Copies the mask on creation, so later changes leave the copy alone.
 */
#include "game/foundation/input/CustomGraphicRaycaster.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(CustomGraphicRaycaster);

void CustomGraphicRaycaster::OnCreate() {
    _originalBlockingMask = BlockingMask();
}
