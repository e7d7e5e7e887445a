/*
 * Draws one sprite with its object's transform, inside a mask if it is masked, and reports the
 * bounds to match.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteMask.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Renderer>();
    schema.Field("sprite", &SpriteRenderer::_sprite);
    schema.Field("color", &SpriteRenderer::_color);
    schema.Field("blend", &SpriteRenderer::_blend);
    schema.Field("flipX", &SpriteRenderer::_flipX);
    schema.Field("flipY", &SpriteRenderer::_flipY);
    schema.Field("masked", &SpriteRenderer::_masked);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) {
        return;
    }
    // The mask has to be pushed before the transform is set, because pushing it changes the list's
    // transform.
    if (_masked) {
        SpriteMask::PushAll(list);
    }
    list.SetTransform(GetObject().LocalToWorld() * Mirror());
    list.AddSprite(*_sprite, _color, _blend);
    if (_masked) {
        list.PopMask();
    }
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    // Without a sprite the result is a default rectangle, not an absent value.
    return _sprite ? Mirror().Bounds(_sprite->Bounds()) : Rect();
}
