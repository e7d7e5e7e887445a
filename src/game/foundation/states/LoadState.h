#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/states/AbstractGameState.h"

/// Lets a button or a clip event switch to a state, without a transition.
class LoadState final : public Component {
public:
    static void Describe(Schema<LoadState>& schema);

    void SwitchState();

private:
    Ref<GameState::AbstractGameState> _targetState;
};
