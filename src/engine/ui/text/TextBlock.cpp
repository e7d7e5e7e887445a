/*
 * Measures and draws a text through a cache in which each stage rests on the one before: shaping
 * on text and style, arrangement on the shaping and the box, quads on the arrangement and the
 * atlas. Setters only store values. What is stale is found by comparison when a size or a drawing
 * is asked for, and redoing one stage marks the later ones as out of date.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

#include <limits>

void TextBlock::Describe(Schema<TextBlock>& schema) {
    schema.Field("text", &TextBlock::_text);
    schema.Field("fontSize", &TextBlock::_style, &TextStyle::fontSize);
    schema.Field("minFontSize", &TextBlock::_style, &TextStyle::minFontSize);
    schema.Field("align", &TextBlock::_style, &TextStyle::align);
    schema.Field("lineSpacing", &TextBlock::_style, &TextStyle::lineSpacing);
    schema.Field("wrap", &TextBlock::_style, &TextStyle::wrap);
    schema.Field("bold", &TextBlock::_style, &TextStyle::bold);
    schema.Field("richText", &TextBlock::_style, &TextStyle::richText);
    schema.Field("outline", &TextBlock::_style, &TextStyle::outline);
    schema.Field("outlineColor", &TextBlock::_style, &TextStyle::outlineColor);
    schema.Field("shadow", &TextBlock::_style, &TextStyle::shadow);
    schema.Field("shadowColor", &TextBlock::_style, &TextStyle::shadowColor);
}

Vec2 TextBlock::PreferredSize() const {
    Shaped();
    return _cache.preferredSize;
}

float TextBlock::PreferredHeight(float width) const {
    const TextLayout& layout = Shaped();
    // An empty `measuredWidth` equals no width, so the first call after reshaping measures. A
    // single width is remembered.
    if (_cache.measuredWidth != width) {
        _cache.measuredWidth = width;
        _cache.measuredHeight = layout.Measure(width).y;
    }
    return _cache.measuredHeight;
}

const TextLayout& TextBlock::Shaped() const {
    if (_cache.text != _text || _cache.style != _style) {
        _cache.layout.Shape(_text, _style);
        _cache.text = _text;
        _cache.style = _style;
        _cache.preferredSize = _cache.layout.Measure(std::numeric_limits<float>::infinity());
        _cache.measuredWidth.reset();
        // The box itself may be unchanged, but its arrangement belongs to the old glyphs; without
        // this `Arranged` would keep it.
        _cache.box.reset();
    }
    return _cache.layout;
}

const TextLayout& TextBlock::Arranged() const {
    // Goes first, because reshaping empties `_cache.box`, which the next line compares.
    Shaped();
    if (const Rect box = Box(); _cache.box != box) {
        _cache.layout.Arrange(box);
        _cache.box = box;
        _cache.atlas.reset();
    }
    return _cache.layout;
}

/// False when the atlas had no room for some glyph.
bool TextBlock::BuildQuads(std::shared_ptr<GlyphAtlas> atlas) const {
    // Kept with the quads, since their `uv` has a meaning in this atlas alone.
    _cache.atlas = std::move(atlas);
    _cache.quads.clear();
    const float size = _cache.layout.FontSize();
    for (const PlacedGlyph& placed : _cache.layout.Glyphs()) {
        const std::optional<GlyphAtlas::Glyph> glyph = _cache.atlas->Obtain(placed.id);
        if (!glyph) {
            return false;
        }
        if (!glyph->rect.IsEmpty()) {
            const auto [rect, uv] = glyph->TrimmedFor(_style.outline);
            // Glyph rectangles are in ems from the pen: at size 40, a corner at 0.1 lies 4 units
            // from it.
            _cache.quads.push_back(
                {{placed.position + rect.min * size, placed.position + rect.max * size}, uv, placed.color});
        }
    }
    return true;
}

void TextBlock::DrawText(DrawList& list, Color color) const {
    // `Arranged` also brings the cache up to date here, and may drop the atlas that is tested
    // below.
    if (color.a <= 0 || Arranged().Glyphs().empty()) {
        return;
    }
    if (!_cache.atlas && !BuildQuads(GlyphAtlas::Current())) {
        BuildQuads(GlyphAtlas::StartAfresh());
    }

    // What lies under the letters fades sooner than they do, or it would show through and muddy them.
    const Color fade = Color::White().WithAlpha(color.a * color.a);
    // Painted from back to front. For an alpha of 0.5, `fade` has 0.25.
    if (_style.shadow != Vec2(0)) {
        DrawSilhouette(list, _style.shadow * _cache.layout.FontSize(), _style.shadowColor * fade);
    }
    if (_style.outline > 0) {
        DrawSilhouette(list, Vec2(0), _style.outlineColor * fade);
    }
    Paint paint{.texture = &_cache.atlas->GetTexture(), .edge = GlyphAtlas::EdgeFor(0)};
    for (const Quad& quad : _cache.quads) {
        // A coloured span takes only the alpha of `color`: 0.8 under 0.5 gives 0.4.
        paint.color = quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color;
        list.AddQuad(quad.rect, quad.uv, paint);
    }
}

// One colour for all quads, so coloured spans do not show in it. The edge includes the outline,
// which gives the shadow the same shape.
void TextBlock::DrawSilhouette(DrawList& list, Vec2 offset, Color color) const {
    const Paint paint{
        .texture = &_cache.atlas->GetTexture(), .color = color, .edge = GlyphAtlas::EdgeFor(_style.outline)};
    for (const Quad& quad : _cache.quads) {
        list.AddQuad({quad.rect.min + offset, quad.rect.max + offset}, quad.uv, paint);
    }
}
