#pragma once

#include "engine/scene/Component.h"

/// The title screen, which asks for the plug-ins.
class MainMenu final : public Component {
public:
    void OnStart() override;
};
