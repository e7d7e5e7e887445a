#pragma once

#include "engine/scene/Component.h"

/// The sanctuary's way to the graveyard, shown only while some pet lies there.
class AnimalGraveyardButton final : public Component {
public:
    static void Describe(Schema<AnimalGraveyardButton>& schema);

    void OnStart() override;
    void ButtonPressed();

private:
    void Refresh();
};
