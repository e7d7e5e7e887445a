#pragma once

#include "game/foundation/states/AbstractGameState.h"

/// The scene of the debug tools.
class TestState final : public GameState::AbstractGameState {};
