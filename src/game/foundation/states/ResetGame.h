#pragma once

#include "engine/scene/Component.h"

/// The second half of a game reset, in a scene of its own: it clears away what outlived the scene change, and on its
/// second frame loads the init scene again.
class ResetGame final : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    int _counter = 0;
};
