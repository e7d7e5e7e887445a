#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class BoxCollider;

/// Clouds that drift over the sanctuary, all with one wind, and come round again from the far side of their area. The
/// wind and the number, place, size, look and opacity of the clouds are drawn afresh each time the scene starts.
class SanctuaryScrollingClouds final : public Component {
public:
    static void Describe(Schema<SanctuaryScrollingClouds>& schema);

    void OnStart() override;
    void OnUpdate() override;

    /// As it was drawn when the clouds started; of length 1 unless the default says otherwise.
    Vec3 WindDirection() const { return _windDirection; }
    float CloudSpeed() const { return _cloudSpeed; }
    const std::vector<Ref<Object>>& Clouds() const { return _clouds; }

private:
    void ChooseWind();
    void CreateCloud(const Rect& area);
    /// Brings a point that has left the area back in at the opposite edge.
    static float Wrap(float value, float min, float max);

    Template _cloudPrefab;
    std::vector<Asset<Sprite>> _cloudSprites;
    int _minNumClouds = 4;
    int _maxNumClouds = 8;
    float _minCloudSpeed = 0.2f;
    float _maxCloudSpeed = 0.5f;
    Ref<BoxCollider> _cloudBounds;
    bool _randomizeWindDirection = true;
    Vec3 _defaultWindDirection{1, 0, 0};

    std::vector<Ref<Object>> _clouds;
    Vec3 _windDirection{1, 0, 0};
    float _cloudSpeed = 0;
};
