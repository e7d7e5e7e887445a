/*
 * Lays out same-sized pictures in a grid on one bitmap, each with its caption underneath.
 * `Compose` settles columns, rows and one common scale first, then paints the cells from left to
 * right and top to bottom in the order in which they were added. The size of the first picture is
 * taken for all of them.
 */
#include "content/preview/ContactSheet.h"

#include "content/art/CairoCanvas.h"

namespace {

constexpr int MaxWidth = 2400;
constexpr int Gap = 6;
constexpr int CaptionHeight = 22;
constexpr double CaptionSize = 14;
constexpr Color Paper = Color::Rgb(0xfffaf0);
constexpr Color Ink = Color::Rgb(0x5a3426);

void DrawPicture(cairo_t* context, Bitmap picture, Int2 corner, double scale) {
    const CairoCanvas source(picture);
    cairo_save(context);
    cairo_translate(context, corner.x, corner.y);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, source.Surface(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void DrawCaption(cairo_t* context, const std::string& caption, Int2 corner, int width) {
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, CaptionSize);
    cairo_text_extents_t extents;
    cairo_text_extents(context, caption.c_str(), &extents);
    // Measured at full size first, then shrunk only if it is wider than the picture: an advance of
    // 194 over a width of 100 gives 14 * 100 / 200 = 7.
    cairo_set_font_size(context, CaptionSize * std::min(1.0, width / (extents.x_advance + Gap)));
    cairo_set_source_rgb(context, Ink.r, Ink.g, Ink.b);
    cairo_move_to(context, corner.x, corner.y + CaptionSize + 1);
    cairo_show_text(context, caption.c_str());
}

} // namespace

Bitmap ContactSheet::Compose(int columns) const {
    // `at` throws `std::out_of_range` for a sheet without cells.
    if (_cells.size() <= 1) {
        return _cells.at(0).picture;
    }
    const int count = int(_cells.size());
    // Seven pictures get ceil(2.65) = 3 columns, and so 3 rows, the last one partly empty.
    columns = columns > 0 ? columns : int(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const Int2 fullSize = _cells.front().picture.size;
    // Three columns of 1280 pixels give 2400 / 3840 = 0.625, so pictures of 800. Gaps come on top:
    // the sheet is 3 * 806 + 6 = 2424 wide.
    const double scale = std::min(1.0, double(MaxWidth) / (columns * fullSize.x));
    const Int2 size(std::round(fullSize.x * scale), std::round(fullSize.y * scale));
    const Int2 pitch = size + Int2(Gap, CaptionHeight);

    // A pitch holds the gap on one side only; the extra `Gap` makes the margin on the other.
    Bitmap sheet = Bitmap::Filled(pitch * Int2(columns, rows) + Gap, Paper);
    {
        const CairoCanvas canvas(sheet);
        for (int index = 0; index < count; ++index) {
            const Int2 corner = pitch * Int2(index % columns, index / columns) + Gap;
            DrawPicture(canvas.Context(), _cells[index].picture, corner, scale);
            DrawCaption(canvas.Context(), _cells[index].caption, corner + Int2(0, size.y), size.x);
        }
    }
    return sheet;
}
