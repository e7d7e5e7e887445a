/*
 * Scatters the clouds over the whole width at creation, then moves each to the left by its own
 * speed on every update. Place picks a new speed and height both at the start and at each wrap.
 * Only the left edge is tested, so the drift relies on speeds above zero.
 */
#include "game/worldmap/WorldMapClouds.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(WorldMapClouds);

void WorldMapClouds::Describe(Schema<WorldMapClouds>& schema) {
    schema.Required("clouds", &WorldMapClouds::_clouds);
    schema.Field("cloudSpeedMin", &WorldMapClouds::_cloudSpeedMin);
    schema.Field("cloudSpeedMax", &WorldMapClouds::_cloudSpeedMax);
    schema.Field("minX", &WorldMapClouds::_minX);
    schema.Field("maxX", &WorldMapClouds::_maxX);
    schema.Field("minY", &WorldMapClouds::_minY);
    schema.Field("maxY", &WorldMapClouds::_maxY);
}

void WorldMapClouds::OnCreate() {
    _cloudMovers.clear();
    for (const Ref<Object>& cloud : _clouds) {
        Place(_cloudMovers.emplace_back(CloudMover{cloud}), Random::Shared().Range(_minX, _maxX));
    }
}

void WorldMapClouds::Place(CloudMover& mover, float x) const {
    Random& random = Random::Shared();
    mover.Speed = random.Range(_cloudSpeedMin, _cloudSpeedMax);
    Object& cloud = *mover.CloudTransform;
    // Only x and y change here; z stays as the layout set it.
    cloud.SetLocalPosition(Vec3(x, random.Range(_minY, _maxY), cloud.LocalPosition().z));
}

void WorldMapClouds::OnUpdate() {
    for (CloudMover& mover : _cloudMovers) {
        Object& cloud = *mover.CloudTransform;
        const Vec3 next = cloud.LocalPosition() - Vec3(mover.Speed * Time::Delta(), 0, 0);
        // At speed 2 with half a second gone, a cloud at -9.5 would reach -10.5; if _minX is -10,
        // it starts again at _maxX instead.
        if (next.x < _minX) {
            Place(mover, _maxX);
        } else {
            cloud.SetLocalPosition(next);
        }
    }
}
