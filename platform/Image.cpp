/*
 * Paints a picture through cairo from a surface loaded in the constructor and given up in the
 * destructor; the short Draw hands the picture's own size to the long one.
 */
#include "Image.h"

#include <cairo.h>

#include "Bitmap.h"
#include "BitmapFile.h"

CImage::CImage(const CString& path) : m_bitmap(LoadBitmapFromFile(path)) {}

CImage::~CImage() {
    DeleteObject(m_bitmap);
}

int CImage::GetWidth() const {
    return m_bitmap ? cairo_image_surface_get_width(m_bitmap) : 0;
}

int CImage::GetHeight() const {
    return m_bitmap ? cairo_image_surface_get_height(m_bitmap) : 0;
}

void CImage::Draw(HDC dc, int x, int y) const {
    Draw(dc, x, y, GetWidth(), GetHeight());
}

void CImage::Draw(HDC dc, int x, int y, int width, int height, double opacity) const {
    if (!m_bitmap || !dc || width <= 0 || height <= 0) return;
    cairo_save(dc);
    cairo_translate(dc, x, y);
    // Scaling after the move keeps x and y unscaled: a picture 100 wide, drawn 200 wide at x 10,
    // is doubled and still starts at 10, not 20.
    cairo_scale(dc, double(width) / GetWidth(), double(height) / GetHeight());
    cairo_set_source_surface(dc, m_bitmap, 0, 0);
    cairo_paint_with_alpha(dc, opacity);
    cairo_restore(dc);
}
