/*
 * Moves cloud images to the right and reuses each one when it passes the right edge. OnCreate
 * collects the children that have an image, OnUpdate moves them, and Place gives a cloud its
 * random look, speed and height in both cases.
 */
#include "game/foundation/title/MainMenuClouds.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(MainMenuClouds);

void MainMenuClouds::Describe(Schema<MainMenuClouds>& schema) {
    schema.Required("cloudSprites", &MainMenuClouds::_cloudSprites);
    schema.Field("cloudSpeedMin", &MainMenuClouds::_cloudSpeedMin);
    schema.Field("cloudSpeedMax", &MainMenuClouds::_cloudSpeedMax);
    schema.Field("minX", &MainMenuClouds::_minX);
    schema.Field("maxX", &MainMenuClouds::_maxX);
    schema.Field("minY", &MainMenuClouds::_minY);
    schema.Field("maxY", &MainMenuClouds::_maxY);
}

void MainMenuClouds::OnCreate() {
    for (const Ref<Object>& child : GetObject().Children()) {
        if (const Ref<Image> image = child->GetComponent<Image>()) {
            // A random x spreads the clouds over the whole width at the start, instead of lining
            // them up at the left edge.
            Place(_clouds.emplace_back(image), Random::Shared().Range(_minX, _maxX));
        }
    }
}

void MainMenuClouds::Place(Cloud& cloud, float x) const {
    Random& random = Random::Shared();
    cloud.speed = random.Range(_cloudSpeedMin, _cloudSpeedMax);
    // The list needs at least one sprite, as at() throws on an empty one.
    cloud.image->SetSprite(_cloudSprites.at(random.Range(0, static_cast<int>(_cloudSprites.size()))));
    // Follows SetSprite, because the size is taken from the new picture.
    cloud.image->SetNativeSize();
    cloud.image->GetObject().SetLocalPosition(Vec3(x, random.Range(_minY, _maxY), 0));
}

void MainMenuClouds::OnUpdate() {
    for (Cloud& cloud : _clouds) {
        Object& object = cloud.image->GetObject();
        const Vec3 next = object.LocalPosition() + Vec3(cloud.speed * Time::Delta(), 0, 0);
        // Only the right edge is tested, so speeds must be positive for a cloud to come round. At
        // 50 units a second, a frame of 0.02 seconds moves it by 1.
        if (next.x > _maxX) {
            Place(cloud, _minX);
        } else {
            object.SetLocalPosition(next);
        }
    }
}
