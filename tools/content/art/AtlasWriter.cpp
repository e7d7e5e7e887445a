/*
 * Turns a folder's sprites into atlas pages and an index. Every picture is drawn first, because
 * packing needs all the sizes; the pages are then composed and encoded, and the index is written
 * from the same layout. One index stands for the same sprite in the sources, pictures, sizes and
 * places, so none of these lists may be reordered.
 */
#include "content/art/AtlasWriter.h"

#include "content/art/AtlasLayout.h"
#include "content/art/SpritePicture.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasPage.h"

namespace {

/// Copies a picture into its page and repeats its edge texels all round it.
void Paste(const Bitmap& image, Int2 corner, int padding, Bitmap& page) {
    // Coordinates outside the picture are clamped to its nearest edge. With a width of 10 and a
    // padding of 4, x runs from -4 to 13: -4 to -1 read column 0, and 10 to 13 read column 9. The
    // corner must leave room for the padding; a padding of 0 makes this a plain copy.
    for (int y = -padding; y < image.size.y + padding; ++y) {
        const int row = std::clamp(y, 0, image.size.y - 1);
        for (int x = -padding; x < image.size.x + padding; ++x) {
            page.At(corner.x + x, corner.y + y) = image.At(std::clamp(x, 0, image.size.x - 1), row);
        }
    }
}

Bitmap ComposePage(const AtlasLayout& layout, std::size_t number, std::span<const SpritePicture> pictures) {
    Bitmap page = Bitmap::Filled(layout.pages[number].size);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (layout.places[index].page == number) {
            Paste(pictures[index].image, layout.places[index].corner, layout.pages[number].padding, page);
        }
    }
    return page;
}

// An origin is given in the drawing's coordinates, where y points down, while a pivot is a share
// of the box with y up. In a box at 0 with a height of 40, an origin at y 30 gives 1 - 30/40 =
// 0.25.
Vec2 PivotOf(const SpriteSource& source, const DrawingBox& box) {
    if (!source.origin) {
        return source.pivot;
    }
    return {(source.origin->x - box.x) / box.width, 1 - (source.origin->y - box.y) / box.height};
}

// The size comes from the drawing's box, but the texture coordinates come from the texels and
// leave out the padding. A picture 64 wide at corner 4 of a page 128 wide spans 4/128 to 68/128.
// The first corner takes the larger v, as rows count from the top.
SpriteShape ShapeOf(const SpriteSource& source, const SpritePicture& picture, Int2 corner, Int2 pageSize) {
    const DrawingBox& box = picture.frame.box;
    const Vec2 topLeft = Vec2(corner) / Vec2(pageSize);
    const Vec2 bottomRight = Vec2(corner + picture.image.size) / Vec2(pageSize);
    return {.size = {box.width, box.height},
            .pivot = PivotOf(source, box),
            .pixelsPerUnit = source.pixelsPerUnit,
            .border = source.border,
            .trimmed = picture.frame.trimmed,
            .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
            .opaque = picture.frame.opaque};
}

} // namespace

void WriteAtlas(std::string_view folder, std::span<const SpriteSource> sprites, JobContext& job) {
    // Both lists have their full size beforehand, so each call writes only to its own slot.
    std::vector<SpritePicture> pictures(sprites.size());
    std::vector<Int2> sizes(sprites.size());
    job.ForEach(sprites.size(), [&](std::size_t index) {
        pictures[index] = SpritePicture::Draw(sprites[index], job);
        sizes[index] = pictures[index].image.size;
    });
    const AtlasLayout layout = AtlasLayout::Pack(sizes);

    std::vector<std::string> pages(layout.pages.size());
    job.ForEach(pages.size(),
                [&](std::size_t page) { pages[page] = AtlasPage::Encode(ComposePage(layout, page, pictures)); });
    // Emitted in page order, whatever order the encoding finished in; the encoded pages are moved
    // out and not read again.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        job.Emit(Atlas::PageFile(folder, int(page)), std::move(pages[page]));
    }

    Atlas atlas;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const auto [page, corner] = layout.places[index];
        const SpriteShape shape = ShapeOf(sprites[index], pictures[index], corner, layout.pages[page].size);
        atlas.sprites[sprites[index].name] = {int(page), shape};
    }
    job.Emit(Atlas::IndexFile(folder), atlas.ToXml());
}
