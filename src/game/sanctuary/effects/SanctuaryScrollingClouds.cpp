/*
 * Fills a box with randomly drawn clouds and moves them each frame. OnStart settles the wind and
 * the common speed before it creates the clouds, and OnUpdate then combines both with each cloud's
 * own depth. The depth is stored as the z of the cloud's position, so no separate speed per cloud
 * is kept.
 */
#include "game/sanctuary/effects/SanctuaryScrollingClouds.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

#include <numbers>

REGISTER_COMPONENT(SanctuaryScrollingClouds);

namespace {

/// A cloud's depth also sets its speed, so the nearer ones pass by faster.
constexpr float MinDepth = 1;
// At 1.6 a cloud moves 1.6 times as fast as one at depth 1.
constexpr float MaxDepth = 1.6f;
constexpr float MinScale = 1.2f;
constexpr float MaxScale = 2.4f;
constexpr float MinOpacity = 0.8f;
constexpr float MaxOpacity = 1;

} // namespace

void SanctuaryScrollingClouds::Describe(Schema<SanctuaryScrollingClouds>& schema) {
    schema.Required("cloudPrefab", &SanctuaryScrollingClouds::_cloudPrefab);
    schema.Field("cloudSprites", &SanctuaryScrollingClouds::_cloudSprites);
    schema.Field("minNumClouds", &SanctuaryScrollingClouds::_minNumClouds);
    schema.Field("maxNumClouds", &SanctuaryScrollingClouds::_maxNumClouds);
    schema.Field("minCloudSpeed", &SanctuaryScrollingClouds::_minCloudSpeed);
    schema.Field("maxCloudSpeed", &SanctuaryScrollingClouds::_maxCloudSpeed);
    schema.Required("cloudBounds", &SanctuaryScrollingClouds::_cloudBounds);
    schema.Field("randomizeWindDirection", &SanctuaryScrollingClouds::_randomizeWindDirection);
    schema.Field("defaultWindDirection", &SanctuaryScrollingClouds::_defaultWindDirection);
}

void SanctuaryScrollingClouds::OnStart() {
    ChooseWind();
    // Drawn once for the whole sky; the clouds differ in pace through their depth alone.
    _cloudSpeed = Random::Shared().Range(_minCloudSpeed, _maxCloudSpeed);
    const Rect area = _cloudBounds->Bounds();
    const int count = Random::Shared().Range(_minNumClouds, _maxNumClouds);
    for (int i = 0; i < count; ++i) {
        CreateCloud(area);
    }
}

void SanctuaryScrollingClouds::ChooseWind() {
    if (!_randomizeWindDirection) {
        _windDirection = _defaultWindDirection;
        return;
    }
    const float angle = Random::Shared().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // Cosine and sine give a direction of length 1, so the angle does not affect the speed. With z
    // at 0 the drift leaves the depth unchanged, and with it each cloud's pace.
    _windDirection = {std::cos(angle), std::sin(angle), 0};
}

void SanctuaryScrollingClouds::CreateCloud(const Rect& area) {
    Random& random = Random::Shared();
    const Ref<Object> cloud = _cloudPrefab.Instantiate(GetObject());
    cloud->SetPosition(Vec3(random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y),
                            random.Range(MinDepth, MaxDepth)));
    cloud->SetLocalScale(random.Range(MinScale, MaxScale));
    if (const Ref<SpriteRenderer> renderer = cloud->GetComponent<SpriteRenderer>()) {
        if (!_cloudSprites.empty()) {
            // The draw must stop short of its upper bound, because the size itself is not a valid
            // index. An empty list keeps the prefab's own sprite.
            renderer->SetSprite(_cloudSprites[random.Range(0, static_cast<int>(_cloudSprites.size()))]);
        }
        Color color = renderer->GetColor();
        // Changes the alpha alone, so the tint of the prefab survives.
        color.a = random.Range(MinOpacity, MaxOpacity);
        renderer->SetColor(color);
    }
    _clouds.push_back(cloud);
}

void SanctuaryScrollingClouds::OnUpdate() {
    // Read afresh each frame, so the clouds follow a box that moves or changes size.
    const Rect area = _cloudBounds->Bounds();
    for (const Ref<Object>& cloud : _clouds) {
        // The list may hold a reference whose cloud is gone; it is skipped and the others drift
        // on.
        if (!cloud) {
            continue;
        }
        Vec3 position = cloud->Position();
        // At depth 1.5 and speed 0.4 a cloud covers 0.6 units a second along a wind of length 1,
        // whatever the frame rate.
        position += _windDirection * (Time::Delta() * position.z * _cloudSpeed);
        position.x = Wrap(position.x, area.min.x, area.max.x);
        position.y = Wrap(position.y, area.min.y, area.max.y);
        cloud->SetPosition(position);
    }
}

// The point lands exactly on the opposite edge and any excess is dropped: between -10 and 10, a
// value of 10.3 becomes -10, not -9.7. A value on an edge stays where it is.
float SanctuaryScrollingClouds::Wrap(float value, float min, float max) {
    if (value < min) {
        return max;
    }
    if (value > max) {
        return min;
    }
    return value;
}
