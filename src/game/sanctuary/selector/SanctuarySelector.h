#pragma once

#include "engine/scene/Component.h"

class SanctuarySelectorCamera;
class SanctuarySelectorZone;

/// The map of sanctuaries. It opens over the furthest sanctuary that the player has reached.
class SanctuarySelector final : public Component {
public:
    static void Describe(Schema<SanctuarySelector>& schema);

    void OnStart() override;

private:
    Ref<SanctuarySelectorCamera> _cameraController;
    /// In sanctuary order.
    std::vector<Ref<SanctuarySelectorZone>> _zones;
};
