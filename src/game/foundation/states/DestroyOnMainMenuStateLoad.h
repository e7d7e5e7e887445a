#pragma once

#include "engine/scene/Component.h"

/// Takes its object, such as the splash picture, away once the title screen is there.
class DestroyOnMainMenuStateLoad final : public Component {
public:
    void OnStart() override;
};
