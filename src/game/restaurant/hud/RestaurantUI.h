#pragma once

#include "engine/scene/Component.h"

/// The level's HUD. It shows nothing yet.
class RestaurantUI final : public Component {};
