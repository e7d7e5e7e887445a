#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/restaurant/level/BoostType.h"
#include "game/worldmap/WorldMapEvents.h"

#include <string>

class Sprite;

/// Marks the world map's scene. The map's news travel on `WorldMap::Events`.
class WorldMap final : public Component {
public:
    using Events = WorldMapEvents;

    /// A boost that a level offers: its kind, its picture and the store item that sells it.
    struct BoostInfo {
        BoostType Type = BoostType::Unknown;
        Template Prefab;
        std::string StoreItemId;
        Asset<Sprite> Sprite;
    };

    static void Describe(Schema<WorldMap>&) {}
};
