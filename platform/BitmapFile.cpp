/*
 * Makes cairo image surfaces, blank or from image files, draws one onto another and reads single
 * pixels back.
 */
#include "BitmapFile.h"

#include <cairo.h>
#include <gdk/gdk.h>

#include <cstdint>

HBITMAP CreateWhiteBitmap(int width, int height) {
    // A size of zero or less becomes 1, so 0 by 40 gives a 1 by 40 bitmap. A new ARGB32 surface
    // starts transparent, hence the white paint.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width > 0 ? width : 1, height > 0 ? height : 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return surface;
}

void DrawBitmap(HBITMAP target, HBITMAP source, int x, int y) {
    if (!target || !source) return;
    cairo_t* cr = cairo_create(target);
    cairo_set_source_surface(cr, source, x, y);
    cairo_paint(cr);
    cairo_destroy(cr);
}

HBITMAP LoadBitmapFromPng(const CString& path) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.ToUtf8().c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) return image;
    // On failure cairo returns an error surface rather than null, which is released here like any
    // other.
    cairo_surface_destroy(image);
    return nullptr;
}

HBITMAP LoadBitmapFromFile(const CString& path) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.ToUtf8().c_str(), nullptr);
    if (!pixbuf) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gdk_pixbuf_get_width(pixbuf),
                                                        gdk_pixbuf_get_height(pixbuf));
    cairo_t* cr = cairo_create(image);
    gdk_cairo_set_source_pixbuf(cr, pixbuf, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    g_object_unref(pixbuf);
    return image;
}

COLORREF GetBitmapPixel(HBITMAP bitmap, int x, int y) {
    const cairo_format_t format = bitmap ? cairo_image_surface_get_format(bitmap) : CAIRO_FORMAT_INVALID;
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return 0;
    cairo_surface_flush(bitmap);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(bitmap) ||
        y >= cairo_image_surface_get_height(bitmap))
        return 0;
    // The stride counts bytes, so the row is found in bytes before x indexes whole pixels.
    const unsigned char* row =
        cairo_image_surface_get_data(bitmap) + y * cairo_image_surface_get_stride(bitmap);
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    // A pixel of 0xFF402010 has red 0x40, green 0x20 and blue 0x10 and gives 0x00102040; alpha is
    // dropped.
    return RGB(BYTE((pixel >> 16) & 0xFF), BYTE((pixel >> 8) & 0xFF), BYTE(pixel & 0xFF));
}
