/*
 * Lets Cairo work directly in a bitmap's texels, without a copy. The channels are swapped on the
 * way in, and swapped back only after the surface is finished, when Cairo no longer touches the
 * memory.
 */
#include "content/art/CairoCanvas.h"

namespace {

// Alpha and green stay put: 0xff112233 becomes 0xff332211, and a second pass restores it.
void SwapRedAndBlue(Bitmap& bitmap) {
    for (Texel& texel : bitmap.texels) {
        texel = (texel & 0xff00ff00) | (texel >> 16 & 0xff) | (texel & 0xff) << 16;
    }
}

cairo_surface_t* SurfaceOver(Bitmap& bitmap) {
    SwapRedAndBlue(bitmap);
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.texels.data()),
                                               CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                               bitmap.size.x * int(sizeof(Texel)));
}

} // namespace

CairoCanvas::CairoCanvas(Bitmap& bitmap)
    : _bitmap(bitmap), _surface(SurfaceOver(bitmap)), _context(cairo_create(_surface)) {}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(_context);
    cairo_surface_finish(_surface);
    cairo_surface_destroy(_surface);
    SwapRedAndBlue(_bitmap);
}
