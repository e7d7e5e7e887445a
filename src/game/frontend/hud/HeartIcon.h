#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// One heart of the lives display.
class HeartIcon final : public Component {
public:
    static void Describe(Schema<HeartIcon>& schema);

    bool Filled() const { return _filled; }
    void SetFilled(bool filled, Asset<Sprite> sprite);
    /// A copy of the filled heart breaks away and sinks, while this one shows what is left.
    void AnimateLost();

private:
    /// A child, with a disabled `HeartLostAnimation`.
    Ref<Image> _filledHeart;
    bool _filled = false;
};
