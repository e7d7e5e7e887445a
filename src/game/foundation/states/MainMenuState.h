#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The title screen, behind which the plug-ins start.
class MainMenuState final : public GameState::AbstractGameState {};
