#pragma once

#include "engine/scene/Component.h"

/// Tints the upgrade screen's backdrop with the restaurant's colour, held in its red channel.
class UpgradeScreenBackground final : public Component {
public:
    static void Describe(Schema<UpgradeScreenBackground>& schema);

    void OnStart() override;

private:
    int _colorIndex = 0;
};
