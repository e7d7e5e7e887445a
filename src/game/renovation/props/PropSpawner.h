#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/sanctuary/AdvancedPropSpawner.h"

#include <vector>

class AStar;
class Prop;

/// Scatters litter, socks, droppings and weeds over the grass of a house view's grid when the view opens, and one of
/// each toy, for the characters to tidy up and play with.
class PropSpawner final : public Component {
public:
    static void Describe(Schema<PropSpawner>& schema);

    /// Places the props, then blocks every open cell that they have cut off from its neighbours.
    Routine ScatterProps();

    void OnEnable() override;

private:
    /// On a random open grass cell; none when no such cell is left.
    Ref<Prop> Place(const Template& prop);

    Template _trashPrefab;
    Template _poopPrefab;
    Template _weedPrefab;
    Template _sockPrefab;
    std::vector<Template> _toyPrefabs;
    Ref<AStar> _aStar;
    PropVariance _trashAmount;
    PropVariance _poopAmount;
    PropVariance _weedAmount;
    PropVariance _sockAmount;
};
