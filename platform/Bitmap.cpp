/*
 * Measures, paints, saves and releases the cairo surfaces that HBITMAP handles point to, with a
 * null handle checked before cairo is called.
 */
#include "Bitmap.h"

#include <cairo.h>

#include "Files.h"

void DeleteObject(HBITMAP bitmap) {
    if (bitmap) cairo_surface_destroy(bitmap);
}

SIZE GetBitmapSize(HBITMAP bitmap) {
    SIZE size;
    if (bitmap && cairo_surface_get_type(bitmap) == CAIRO_SURFACE_TYPE_IMAGE) {
        size.cx = cairo_image_surface_get_width(bitmap);
        size.cy = cairo_image_surface_get_height(bitmap);
    }
    return size;
}

void PaintBitmap(HDC dc, HBITMAP bitmap, int x, int y) {
    if (!dc || !bitmap) return;
    // The save and restore pair keeps the bitmap from staying the source of the caller's later
    // drawing.
    cairo_save(dc);
    cairo_set_source_surface(dc, bitmap, x, y);
    cairo_paint(dc);
    cairo_restore(dc);
}

bool SaveBitmapPng(HBITMAP bitmap, const CString& path) {
    std::string native;
    if (!bitmap || !files::NativePath(path, native)) return false;
    return cairo_surface_write_to_png(bitmap, native.c_str()) == CAIRO_STATUS_SUCCESS;
}
