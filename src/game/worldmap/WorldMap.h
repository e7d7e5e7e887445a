#pragma once

#include "engine/scene/Component.h"
#include "game/worldmap/WorldMapEvents.h"

/// Marks the world map's scene. The map's news travel on `WorldMap::Events`.
class WorldMap final : public Component {
public:
    using Events = WorldMapEvents;

    static void Describe(Schema<WorldMap>&) {}
};
