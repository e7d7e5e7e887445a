/*
 * Draws glyphs on demand, turns them into distance fields and packs these into one fixed texture.
 * Obtain remembers where each glyph went, while EdgeFor and TrimmedFor derive an outline's
 * threshold and quad from the same limited width, so the two agree.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/core/Statics.h"

namespace {

constexpr int AtlasSide = 1024;
constexpr int TexelsPerEm = 56;
/// How many texels from its edge a glyph's field reaches.
constexpr int Reach = 10;
/// The texels beyond an edge that are needed to smooth it in small text.
constexpr float Fringe = 2.5f;
/// Glyphs are drawn this many times finer than their fields.
constexpr int Oversampling = 2;

UntilQuit<std::shared_ptr<GlyphAtlas>> CurrentAtlas;

// Stops at 7.5 texels, or about 0.134 em, so that the fringe still fits within the field's margin.
float OutlineTexels(float outline) {
    return std::clamp(outline * TexelsPerEm, 0.0f, Reach - Fringe);
}

Bitmap ToBitmap(const GrayImage& field) {
    constexpr Texel EveryChannel = 0x01010101;
    Bitmap bitmap = Bitmap::Filled({field.width, field.height});
    std::ranges::transform(field.pixels, bitmap.texels.begin(), [](Texel value) { return value * EveryChannel; });
    return bitmap;
}

} // namespace

GlyphAtlas::Glyph GlyphAtlas::Glyph::TrimmedFor(float outline) const {
    const float blank = Reach - Fringe - OutlineTexels(outline);
    const Vec2 ems(blank / TexelsPerEm);
    // The sign of y is turned because texture rows run downwards while the rectangle's y points
    // up.
    const Vec2 texture = Vec2(blank, -blank) / float(AtlasSide);
    return {{rect.min + ems, rect.max - ems}, {uv.min + texture, uv.max - texture}};
}

std::shared_ptr<GlyphAtlas> GlyphAtlas::Current() {
    return *CurrentAtlas ? *CurrentAtlas : StartAfresh();
}

std::shared_ptr<GlyphAtlas> GlyphAtlas::StartAfresh() {
    return *CurrentAtlas = std::make_shared<GlyphAtlas>();
}

// An outline of 0.1 em is 5.6 texels, which gives (1 - 0.56) / 2 = 0.22; no outline gives one
// half, the glyph's own edge.
float GlyphAtlas::EdgeFor(float outline) {
    return (1 - OutlineTexels(outline) / Reach) / 2;
}

GlyphAtlas::GlyphAtlas() : _texture(Bitmap::Filled(Int2(AtlasSide))) {}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Obtain(GlyphId id) {
    if (const auto known = _glyphs.find(id); known != _glyphs.end()) {
        return known->second;
    }
    const GlyphImage image = Font::Shared().Rasterize(id, TexelsPerEm * Oversampling);
    if (image.coverage.pixels.empty()) {
        // Remembers an empty glyph, so a space is not rasterized again and takes no room.
        return _glyphs[id];
    }
    const Bitmap field = ToBitmap(MakeDistanceField(image.coverage, Oversampling, Reach));
    const std::optional<Int2> place = Reserve(field.size);
    if (!place) {
        return std::nullopt;
    }
    _texture.Update(field, *place);

    const Vec2 size(field.size);
    // The corner is in the finer pixels of the drawing, and the margin lies outside it. A corner
    // of (6, 80) and a field 70 high give a left side of 3 - 10 = -7 and a bottom of 40 + 10 - 70
    // = -20 texels.
    const Vec2 bottomLeft = Vec2(image.corner) / float(Oversampling) + Vec2(-Reach, Reach - size.y);
    return _glyphs[id] = {
               .rect = {bottomLeft / float(TexelsPerEm), (bottomLeft + size) / float(TexelsPerEm)},
               .uv = {(Vec2(*place) + Vec2(0, size.y)) / float(AtlasSide),
                      (Vec2(*place) + Vec2(size.x, 0)) / float(AtlasSide)},
           };
}

std::optional<Int2> GlyphAtlas::Reserve(Int2 size) {
    if (_cursor.x + size.x > AtlasSide) {
        // The new row begins below the tallest glyph of the last one.
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    }
    if (_cursor.y + size.y > AtlasSide) {
        return std::nullopt;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, _cursor + Int2(size.x, 0));
}
