/*
 * Draws a sprite cut off at a fraction of its width, while the bounds it reports stay those of the
 * whole sprite.
 */
#include "game/restaurant/machines/MeterBar.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/ImageShapes.h"

REGISTER_COMPONENT(MeterBar);

void MeterBar::Describe(Schema<MeterBar>& schema) {
    schema.Inherit<Renderer>();
    schema.Field("sprite", &MeterBar::_sprite);
    schema.Field("color", &MeterBar::_color);
    schema.Field("fillAmount", &MeterBar::_fillAmount);
}

void MeterBar::Draw(DrawList& list) {
    // The negated comparison also turns away a NaN amount, which a test for zero or less would let
    // through.
    if (!_sprite || !(_fillAmount > 0)) {
        return;
    }
    list.SetTransform(GetObject().LocalToWorld());
    AddPart(list, _sprite.get(), _sprite->Bounds(), {Vec2(0), Vec2(_fillAmount, 1)}, _color);
}

std::optional<Rect> MeterBar::LocalBounds() const {
    return _sprite ? _sprite->Bounds() : Rect();
}
