#pragma once

#include "engine/scene/Component.h"

/// The marker above a pet that would like to be played with.
class SanctuaryPetAvailableInteractionEffect final : public Component {
public:
    static void Describe(Schema<SanctuaryPetAvailableInteractionEffect>&) {}

    void SetActive(bool active) { GetObject().SetActive(active); }
};
