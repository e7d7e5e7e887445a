/*
 * Registers the state as a data asset; the header overrides its behaviour.
 */
#include "game/foundation/states/VideoPlayerBabyState.h"

#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(VideoPlayerBabyState);
