/*
 * Turns image bytes into cairo surfaces and scales surfaces. Decoding feeds the bytes to a
 * GdkPixbufLoader and paints the resulting pixbuf onto a new surface. StretchBitmap scales by
 * transforming the target context, and CreateStretchedBitmap is that same painting onto a fresh
 * surface.
 */
#include "Thumbnail.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>

namespace {
// A cover is a few megabytes at most; a loader is not fed anything larger.
constexpr std::size_t kMaxImageBytes = 64u * 1024 * 1024;
}  // namespace

HBITMAP DecodeImageData(const unsigned char* data, std::size_t size) {
    if (!data || size == 0 || size > kMaxImageBytes) return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    const bool written = gdk_pixbuf_loader_write(loader, data, size, nullptr);
    // Closed even after a failed write, because a loader must be closed before its last reference
    // goes. Closing can also reveal data that ended too early.
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    // The pixbuf belongs to the loader: it gets no unref of its own and has to be painted before
    // the loader is released.
    GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    cairo_surface_t* image = nullptr;
    if (pixbuf) {
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gdk_pixbuf_get_width(pixbuf),
                                           gdk_pixbuf_get_height(pixbuf));
        cairo_t* cr = cairo_create(image);
        gdk_cairo_set_source_pixbuf(cr, pixbuf, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    g_object_unref(loader);
    return image;
}

HBITMAP CreateStretchedBitmap(HBITMAP source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(target);
    StretchBitmap(cr, source, RECT{0, 0, width, height});
    cairo_destroy(cr);
    return target;
}

void StretchBitmap(HDC dc, HBITMAP bitmap, const RECT& rect) {
    if (!dc || !bitmap) return;
    const int sw = cairo_image_surface_get_width(bitmap);
    const int sh = cairo_image_surface_get_height(bitmap);
    // Keeps zero out of the divisions below and out of the scale, which cairo would reject as an
    // invalid matrix.
    if (sw <= 0 || sh <= 0 || rect.right <= rect.left || rect.bottom <= rect.top) return;
    cairo_save(dc);
    cairo_rectangle(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_clip(dc);
    // Moving comes before scaling, so the offset stays in the caller's units. A source 400 wide in
    // a rectangle 100 wide is then scaled by 0.25.
    cairo_translate(dc, rect.left, rect.top);
    cairo_scale(dc, double(rect.right - rect.left) / sw, double(rect.bottom - rect.top) / sh);
    cairo_set_source_surface(dc, bitmap, 0, 0);
    // The filter belongs to the current source pattern, so it can be set only once the bitmap is
    // the source.
    cairo_pattern_set_filter(cairo_get_source(dc), CAIRO_FILTER_GOOD);
    cairo_paint(dc);
    cairo_restore(dc);
}
