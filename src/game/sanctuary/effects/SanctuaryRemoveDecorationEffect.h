#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// An old decoration that shrinks away with a little backward tug. It comes from a pool and goes back by deactivating
/// itself; the decorations tilemap itself is changed by whoever set it up.
class SanctuaryRemoveDecorationEffect final : public Component {
public:
    static void Describe(Schema<SanctuaryRemoveDecorationEffect>& schema);

    /// Shows the decoration's sprite at full size at `position` in the world.
    void Setup(Asset<Sprite> sprite, Vec3 position);
    /// After `delay` seconds the sprite shrinks to nothing, and the effect then ends.
    void ShowEffect(float delay);

private:
    Routine CoShow(float delay);

    Ref<SpriteRenderer> _spriteRenderer;
};
