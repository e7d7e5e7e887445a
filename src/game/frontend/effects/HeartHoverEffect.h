#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// A picture that grows where something pleasant happened, rises and fades. It lives in a pool and goes back to it by
/// deactivating itself.
class HeartHoverEffect final : public Component {
public:
    static void Describe(Schema<HeartHoverEffect>& schema);

    /// Starts at a world position.
    void Setup(Asset<Sprite> sprite, float imageScale, Vec3 position);

    void OnDestroy() override;

private:
    void Rise();
    void Finish() { GetObject().SetActive(false); }

    Ref<Image> _heartImage;
    /// How far it rises, in world units.
    float _riseDistance = 3;
};
