#pragma once

#include "engine/input/Collider.h"

class Habitat;
class SanctuaryCharacter;

/// The ground of one habitat as a place to drop a keeper: a keeper let go here moves to this habitat and walks on its
/// path graph from then on.
class SanctuaryHabitatAStarGrid final : public Component, public TriggerHandler {
public:
    static void Describe(Schema<SanctuaryHabitatAStarGrid>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    Routine CoWaitForDrop(Ref<SanctuaryCharacter> keeper, Ref<Collider> collider);

    Ref<Collider> _collider2D;
    Ref<Habitat> _habitat;
    std::string _graphName;
    Ref<SanctuaryCharacter> _character;
    Ref<Collider> _other;
};
