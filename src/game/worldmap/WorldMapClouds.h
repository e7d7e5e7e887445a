#pragma once

#include "engine/scene/Component.h"

/// Lets the map's clouds drift to the left for ever. Each that passes the left edge comes round again from the right,
/// at a new height and speed. The bounds are in the clouds' own parent's space.
class WorldMapClouds final : public Component {
public:
    static void Describe(Schema<WorldMapClouds>& schema);

    struct CloudMover {
        Ref<Object> CloudTransform;
        /// In units a second.
        float Speed = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    const std::vector<CloudMover>& Movers() const { return _cloudMovers; }

private:
    void Place(CloudMover& mover, float x) const;

    std::vector<Ref<Object>> _clouds;
    float _cloudSpeedMin = 0;
    float _cloudSpeedMax = 0;
    float _minX = 0;
    float _maxX = 0;
    float _minY = 0;
    float _maxY = 0;

    std::vector<CloudMover> _cloudMovers;
};
