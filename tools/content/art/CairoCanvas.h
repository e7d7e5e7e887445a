#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

/// Lends a bitmap to Cairo, to draw on or from. Cairo orders the channels differently, so the bitmap must not be
/// touched until the canvas has gone.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& bitmap);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_surface_t* Surface() const { return _surface; }
    cairo_t* Context() const { return _context; }

private:
    Bitmap& _bitmap;
    cairo_surface_t* _surface;
    cairo_t* _context;
};
