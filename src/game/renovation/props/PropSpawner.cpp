/*
 * Fills the lawn once each time the component is enabled: first the four kinds with a drawn
 * amount, then one of each toy. Each placement takes a random open grass cell, blocks it and
 * attaches a new copy to it. The grid is validated last, when the blocked cells are known.
 */
#include "game/renovation/props/PropSpawner.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/renovation/props/Prop.h"
#include "game/renovation/yard/AStar.h"

REGISTER_COMPONENT(PropSpawner);

void PropSpawner::Describe(Schema<PropSpawner>& schema) {
    schema.Field("trashPrefab", &PropSpawner::_trashPrefab);
    schema.Field("poopPrefab", &PropSpawner::_poopPrefab);
    schema.Field("weedPrefab", &PropSpawner::_weedPrefab);
    schema.Field("sockPrefab", &PropSpawner::_sockPrefab);
    schema.Field("toyPrefabs", &PropSpawner::_toyPrefabs);
    schema.Required("aStar", &PropSpawner::_aStar);
    schema.Field("trashAmount", &PropSpawner::_trashAmount);
    schema.Field("poopAmount", &PropSpawner::_poopAmount);
    schema.Field("weedAmount", &PropSpawner::_weedAmount);
    schema.Field("sockAmount", &PropSpawner::_sockAmount);
}

void PropSpawner::OnEnable() {
    StartRoutine(ScatterProps());
}

Ref<Prop> PropSpawner::Place(const Template& prop) {
    const Ref<PathNode> cell = _aStar->GetRandomWalkableGrassNode();
    // The cell is found before the copy is made, so a full lawn leaves no stray prop behind.
    if (!cell) {
        return nullptr;
    }
    const Ref<Prop> copy = prop.Instantiate<Prop>(GetObject());
    if (!copy) {
        Log::Error("The prop {} has no Prop to place", prop.Name());
        return nullptr;
    }
    // The copy blocks its cell by itself only once it is ready. Blocking it here keeps the next
    // draw from choosing the same cell.
    _aStar->BlockNode(*cell);
    copy->AttachToNode(*cell);
    return copy;
}

Routine PropSpawner::ScatterProps() {
    co_await Until([this] { return static_cast<bool>(_aStar); });
    const std::pair<const Template*, const PropVariance*> kinds[] = {
        {&_trashPrefab, &_trashAmount},
        {&_sockPrefab, &_sockAmount},
        {&_poopPrefab, &_poopAmount},
        {&_weedPrefab, &_weedAmount},
    };
    for (const auto& [prop, amount] : kinds) {
        if (!*prop) {
            continue;
        }
        // A fresh draw before each one, so the count ends from the minimum up to one below the maximum.
        for (int placed = 0; placed < amount->GetAmount(); ++placed) {
            if (!Place(*prop)) {
                // A failed placement ends this kind only; the next kind still gets its try.
                break;
            }
        }
    }
    for (const Template& toy : _toyPrefabs) {
        if (toy) {
            Place(toy);
        }
    }
    _aStar->ValidateNodes();
}
