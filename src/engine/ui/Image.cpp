/*
 * Draws a sprite or a plain colour in its object's rectangle, and tells the layout how much room
 * it prefers. `Draw` takes the rectangle from `DrawnRect` and picks one of three shapes: a sector
 * for a partial round fill, nine pieces for a sliced sprite, or a plain part. `IsSliced` decides
 * both the shape and the measured size, so the two agree.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/ImageShapes.h"

REGISTER_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("sprite", &Image::_sprite);
    schema.Field("sliced", &Image::_sliced);
    schema.Field("borderScale", &Image::_borderScale);
    schema.Field("keepAspect", &Image::_keepAspect);
    schema.Field("fill", &Image::_fill);
    schema.Field("direction", &Image::_direction);
    schema.Field("fillAmount", &Image::_fillAmount);
}

// Content need not repeat the size of every icon.
void Image::OnCreate() {
    const Object& object = GetObject();
    // Anchors that are apart already give the object a size from its parent, so only one whose
    // anchors coincide takes the sprite's.
    if (object.SizeDelta() == Vec2(0) && object.GetAnchors().min == object.GetAnchors().max) {
        SetNativeSize();
    }
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetObject().SetSize(_sprite->Size());
    }
}

LayoutSize Image::Measure(Axis axis) const {
    if (!_sprite) {
        return {};
    }
    return {.preferred = Along(IsSliced() ? BorderSize(*_sprite) * _borderScale : _sprite->Size(), axis)};
}

bool Image::IsSliced() const {
    return _sprite && _sliced && !_keepAspect && _sprite->Border() != SpriteBorder();
}

Direction Image::FillDirection() const {
    return _direction.value_or(_fill == Fill::Linear ? Direction::Right : Direction::Up);
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetObject().LocalRect();
    if (!_sprite || !_keepAspect) {
        return rect;
    }
    // A 50 by 50 sprite in a 200 by 100 rectangle has scales of 4 and 2; the smaller makes it 100
    // by 100. The corner keeps the pivot at the origin, so a pivot at the left edge leaves the
    // spare room on the right.
    const Vec2 scales = rect.Size() / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(scales.x, scales.y);
    const Vec2 corner = -size * GetObject().Pivot();
    return {corner, corner + size};
}

// A bar that is shorter than its two ends gets thinner too, so that it stays round and inside its track.
Rect Image::BarRect(const Rect& full, float amount) const {
    const Rect part = Stretch(FillDirection(), 0, amount);
    const Rect bar{full.PointAt(part.min), full.PointAt(part.max)};
    const Axis axis = AxisOf(FillDirection());
    const float ends = std::min(Along(BorderSize(*_sprite), axis) * _borderScale, Along(full.Size(), axis));
    const float length = Along(bar.Size(), axis);
    if (length >= ends) {
        return bar;
    }
    // In a 200 by 20 track with ends of 20 in all, an amount of 0.05 gives a length of 10, half of
    // the ends. The thickness is halved to 10, and the length, which was scaled along with it, is
    // put back to 10.
    Vec2 size = bar.Size() * (length / ends);
    Along(size, axis) = length;
    return Rect::Around(bar.Centre(), size);
}

void Image::Draw(DrawList& list, const Affine& /*toWorld*/, Color color) const {
    const Rect rect = DrawnRect();
    const float amount = _fill == Fill::None ? 1 : Clamp01(_fillAmount);
    // Written as a negation, the test on the amount also turns away NaN.
    if (rect.IsEmpty() || !(amount > 0) || !list.IsVisible(rect)) {
        return;
    }
    // A complete round fill needs no sector and goes on to the shapes below, so a sliced sprite
    // keeps its corners then.
    if (amount < 1 && _fill != Fill::Linear) {
        AddSector(list, _sprite.get(), rect, FillDirection(), _fill == Fill::Clockwise ? -amount : amount, color);
    } else if (IsSliced()) {
        AddSliced(list, *_sprite, BarRect(rect, amount), _borderScale, color);
    } else {
        AddPart(list, _sprite.get(), rect, Stretch(FillDirection(), 0, amount), color);
    }
}
