#pragma once

#include "engine/scene/Component.h"

/// Lets a button or a clip event go back to the state before this one.
class LastState final : public Component {
public:
    static void Describe(Schema<LastState>& schema);

    void SwitchState();
};
