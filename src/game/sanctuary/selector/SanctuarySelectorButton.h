#pragma once

#include "engine/scene/Component.h"

class SanctuaryState;

/// The sanctuary's way to the map of sanctuaries. It shows once the kitchen of the second sanctuary's first habitat
/// has opened.
class SanctuarySelectorButton final : public Component {
public:
    static void Describe(Schema<SanctuarySelectorButton>& schema);

    /// Whether the player has reached the second sanctuary.
    static bool SecondSanctuaryReached(const SanctuaryState* state);

    void OnStart() override;
    void ButtonSelected();
};
