/*
 * Draws a sprite's SVG with librsvg and keeps the result in the cache. On a miss, `DrawAfresh`
 * settles the box, renders the drawing through it, trims the image and works out the frame. The
 * box is part of the SVG document, so a sprite without one is parsed twice: once to measure its
 * ink, once to render it.
 */
#include "content/art/SpritePicture.h"

#include "content/art/CairoCanvas.h"
#include "engine/assets/ContentError.h"
#include "engine/render/AtlasPage.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace {

/// To be raised whenever this file would draw the same source differently.
constexpr int Version = 1;
/// Transparent texels kept round a drawing, so that its outline fades out inside the quad even in a mipmap.
constexpr int Margin = 2;
// Must start at 0, 0, since `Measure` adds no offset to the ink it finds.
constexpr DrawingBox MeasuringBox{0, 0, 1024, 1024};
constexpr Texel AlphaMask = 0xff000000;

[[noreturn]] void Fail(const SpriteSource& source, std::string_view problem) {
    throw ContentError(fmt::format("{}: sprite \"{}\": {}", source.where, source.name, problem));
}

// `preserveAspectRatio="none"` lets `Render` stretch the box over a whole number of texels. This
// text is also part of the cache key.
std::string DocumentOf(const SpriteSource& source, const DrawingBox& box) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                       box.x, box.y, box.width, box.height, source.drawing);
}

/// A sprite's drawing as seen through a box.
class Drawing {
public:
    Drawing(const SpriteSource& source, const DrawingBox& box) : _source(source), _box(box) {
        const std::string document = DocumentOf(source, box);
        GError* error = nullptr;
        _handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
        Check(error);
    }

    /// The whole pixels that hold all the ink, with a margin, for a box at the origin.
    DrawingBox Measure() const {
        const RsvgRectangle viewport{0, 0, _box.width, _box.height};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &viewport, &ink, nullptr, &error);
        Check(error);
        // Box and viewport have the same size, so the ink is in drawing units. Ink from 3.2 to
        // 10.5 gives 3 - 2 = 1 and 11 + 2 = 13, a width of 12.
        const Vec2 min = glm::floor(Vec2(ink.x, ink.y)) - float(Margin);
        const Vec2 max = glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height)) + float(Margin);
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Bitmap Render() const {
        // Rounds up so that a partly covered texel is kept: a width of 10.3 at resolution 2 gives
        // 21 texels.
        const Int2 size(glm::ceil(Vec2(_box.width, _box.height) * _source.resolution));
        if (std::max(size.x, size.y) > AtlasPage::MaxSide) {
            Fail(_source, fmt::format("{}x{} texels is too big; split it or lower data-resolution", size.x, size.y));
        }
        Bitmap image = Bitmap::Filled(size);
        const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
        GError* error = nullptr;
        // The temporary canvas lives until the end of this statement, so it is gone before `image`
        // is returned.
        rsvg_handle_render_document(_handle.get(), CairoCanvas(image).Context(), &viewport, &error);
        Check(error);
        return image;
    }

private:
    void Check(GError* error) const {
        if (error) {
            const std::string message = error->message;
            g_error_free(error);
            Fail(_source, message);
        }
    }

    const SpriteSource& _source;
    DrawingBox _box;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

/// The first texel that trimming keeps, and the one past the last.
std::pair<Int2, Int2> InkedPart(const Bitmap& image) {
    Int2 first = image.size;
    Int2 end(0);
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (image.At(x, y) != 0) {
                first = glm::min(first, Int2(x, y));
                end = glm::max(end, Int2(x + 1, y + 1));
            }
        }
    }
    // `end` is still 0 when no texel has ink. One blank texel is kept then, so that the image is
    // not empty.
    if (end == Int2(0)) {
        return {Int2(0), Int2(1)};
    }
    // The margin stops at the image's edge: ink in columns 5 to 9 of 10 keeps columns 3 to 9.
    return {glm::max(first - Margin, 0), glm::min(end + Margin, image.size)};
}

SpritePicture DrawAfresh(const SpriteSource& source) {
    const DrawingBox box = source.box ? *source.box : Drawing(source, MeasuringBox).Measure();
    const Bitmap whole = Drawing(source, box).Render();
    const auto [first, end] = source.trim ? InkedPart(whole) : std::pair(Int2(0), whole.size);

    SpritePicture picture{.frame = {.box = box}, .image = Bitmap::Filled(end - first)};
    for (int y = 0; y < picture.image.size.y; ++y) {
        for (int x = 0; x < picture.image.size.x; ++x) {
            picture.image.At(x, y) = whole.At(first.x + x, first.y + y);
        }
    }
    // Image rows count down but `trimmed` counts up, so `end.y` gives the bottom edge. For a 50x50
    // box drawn as 100x100 texels, rows 20 to 79 become 10 to 40. Dividing by the real image size,
    // not by the resolution, allows for the rounding in `Render`.
    const auto toPixels = [&](int x, int y) {
        return Vec2(x, whole.size.y - y) * Vec2(box.width, box.height) / Vec2(whole.size);
    };
    picture.frame.trimmed = {toPixels(first.x, end.y), toPixels(end.x, first.y)};
    // Alpha is the top byte, so only texels with full alpha reach the mask.
    picture.frame.opaque = std::ranges::all_of(picture.image.texels, [](Texel texel) { return texel >= AlphaMask; });
    return picture;
}

} // namespace

SpritePicture SpritePicture::Draw(const SpriteSource& source, const JobContext& job) {
    // Holds what shapes the pixels; pivot, border and name do not. A sprite without a box is keyed
    // with a 0x0 one, a size that `Setting::Box` refuses, so it can't be confused with a box that
    // was set.
    const std::string key = fmt::format("sprite {} {} {} {} {}", Version, LIBRSVG_VERSION, source.resolution,
                                        source.trim, DocumentOf(source, source.box.value_or(DrawingBox{})));
    const std::string kept = job.Remember(key, [&] {
        const SpritePicture drawn = DrawAfresh(source);
        // The frame is stored as raw bytes ahead of the image, so a change to its layout needs a
        // new `Version`, and it must stay trivially copyable.
        return std::string(reinterpret_cast<const char*>(&drawn.frame), sizeof(Frame)) + AtlasPage::Encode(drawn.image);
    });
    SpritePicture picture{.image = AtlasPage::Decode(std::string_view(kept).substr(sizeof(Frame)), source.where)};
    std::memcpy(&picture.frame, kept.data(), sizeof(Frame));
    return picture;
}
