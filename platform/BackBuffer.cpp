#include "BackBuffer.h"

#include <cairo.h>

#include <algorithm>

CBackBuffer::~CBackBuffer() {
    Drop();
}

HDC CBackBuffer::Prepare(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    if (m_surface && cairo_image_surface_get_width(m_surface) == width &&
        cairo_image_surface_get_height(m_surface) == height)
        return m_context;
    Drop();
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_context = cairo_create(m_surface);
    return m_context;
}

void CBackBuffer::Drop() {
    if (m_context) cairo_destroy(m_context);
    if (m_surface) cairo_surface_destroy(m_surface);
    m_context = nullptr;
    m_surface = nullptr;
}

void CBackBuffer::CopyTo(HDC target) const {
    if (!m_surface || !target) return;
    cairo_surface_flush(m_surface);
    cairo_save(target);
    cairo_set_source_surface(target, m_surface, 0, 0);
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_paint(target);
    cairo_restore(target);
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
    FillAlphaRect(dc, rect, color, 255);
}

void FillAlphaRect(HDC dc, const RECT& rect, COLORREF color, int alpha) {
    if (!dc) return;
    cairo_save(dc);
    cairo_set_source_rgba(dc, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0,
                          std::clamp(alpha, 0, 255) / 255.0);
    cairo_rectangle(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(dc);
    cairo_restore(dc);
}
