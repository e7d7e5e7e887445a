/*
 * Moves a keeper to this habitat when it is let go over the habitat's ground. Entering the trigger
 * starts a routine only for a keeper that is being held, so one that merely walks in is ignored.
 * The routine waits for the release and then decides from where the keeper is at that moment.
 */
#include "game/sanctuary/keepers/SanctuaryHabitatAStarGrid.h"

#include "engine/navigation/PathRequester.h"
#include "engine/scene/Schema.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

REGISTER_COMPONENT(SanctuaryHabitatAStarGrid);

namespace {

constexpr std::string_view CharacterTag = "Character";

} // namespace

void SanctuaryHabitatAStarGrid::Describe(Schema<SanctuaryHabitatAStarGrid>& schema) {
    schema.Required("collider2D", &SanctuaryHabitatAStarGrid::_collider2D);
    schema.Required("habitat", &SanctuaryHabitatAStarGrid::_habitat);
    schema.Required("graphName", &SanctuaryHabitatAStarGrid::_graphName);
}

void SanctuaryHabitatAStarGrid::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != CharacterTag) {
        return;
    }
    const Ref<SanctuaryCharacter> keeper = other.GetComponent<SanctuaryCharacter>();
    if (keeper && keeper->Held()) {
        _character = keeper;
        _other = other;
        StartRoutine(CoWaitForDrop(keeper, other));
    }
}

Routine SanctuaryHabitatAStarGrid::CoWaitForDrop(Ref<SanctuaryCharacter> keeper, Ref<Collider> collider) {
    // The wait also ends when the keeper is destroyed in hand, hence the second check after it.
    co_await Until([keeper] { return !keeper || !keeper->Held(); });
    if (!keeper) {
        co_return;
    }
    const Ref<Habitat> current = keeper->CurrentHabitat();
    // Contact is tested after the drop, since the keeper may have been carried out again
    // meanwhile.
    const bool touching = collider && _collider2D->IsTouching(*collider);
    // A keeper already on this graph keeps its habitat, but still gets the obstacle check below.
    if (touching && (!current || current->GraphName() != _graphName)) {
        keeper->SetCurrentHabitat(_habitat);
        // The zone names the graph that its walkers keep to.
        if (const Ref<PathRequester> seeker = keeper->Seeker()) {
            seeker->SetGraphName(_graphName);
        }
    } else if (keeper->DroppedOnObstacle) {
        keeper->SetState(SanctuaryCharacter::State::ClosestIdle);
    }
}
